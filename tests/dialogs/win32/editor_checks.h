// Checks and helpers the Win32 editor tests share: a form against its
// control table, the order Tab walks, finding controls by table name, and
// the fixture that shows an editor to a script of real input.
#pragma once

#include "dialogs/control_table.h"
#include "platform/failure_sink.h"
#include "scene/scene_settings.h"
#include "support/win32/input_driver.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace editortest {

// The window of the table's control name on form.
HWND Item(HWND form, const vorn::FormDesign &table, const char *name);

// The form: its class, caption, client size, a fixed dialog border with a
// close box and no minimize or maximize box; then every table row as a
// child window of the expected class, style, rectangle (labels may be
// wider), text and font, and every scroll bar's range, page and position.
void ExpectBuiltFromTable(HWND form, const vorn::FormDesign &table);

// The caption and client size as the form's description gives them, apart
// from the table, which ExpectBuiltFromTable checks the form against.
void ExpectCaptionAndClientSize(HWND form, const wchar_t *caption, int width, int height);

// Tab, as the dialog manager walks it from the first control, visits
// exactly names, in order, and comes back to the first.
void ExpectTabOrder(HWND form, const vorn::FormDesign &table,
                    std::initializer_list<const char *> names);

// Every label's caption, measured with GetTextExtentPoint32W in the label's
// own font from the label's top-left corner, lies inside the label and
// meets no other control; inside a group box, it and every other control
// lie within the frame and below the box's caption.
void ExpectLabelsClearOfNeighbours(HWND form, const vorn::FormDesign &table);

// The shown form, repainted: inside each group box, at every point away
// from the frame, the caption and the controls, the dialog's face colour
// (COLOR_BTNFACE), as on Windows, where a group box shows the form through.
void ExpectGroupBoxesShowTheFaceColour(HWND form, const vorn::FormDesign &table);

// Records what reaches the failure sink while it lives (in place of the
// sink library/ installs in the DLL).
class RecordingSink {
  public:
    RecordingSink();
    ~RecordingSink();
    RecordingSink(const RecordingSink &) = delete;
    RecordingSink &operator=(const RecordingSink &) = delete;
    // The code and text of each failure, oldest first.
    static const std::vector<std::pair<int, std::string>> &Seen();

  private:
    vorn::platform::FailureSink m_previous;
};

// An ASCII text as the W functions return it.
std::wstring Wide(const char *text);

// The tests of the editor that Show opens from Table: the scene defaults
// before each case, and the editor shown with a script.
template <const vorn::FormDesign &Table, void (*ShowEditor)()>
class EditorTest : public ::testing::Test {
  protected:
    void SetUp() override { vorn::WriteSceneDefaults(); }

    static HWND Control(HWND form, const char *name) { return Item(form, Table, name); }

    // Shows the editor and runs script once the table's first control has
    // the keyboard focus.
    bool Show(const std::function<void(vorn::test::InputSession &)> &script)
    {
        const std::wstring className = Wide(Table.className);
        return m_driver.Run(
            ShowEditor, className.c_str(),
            [](HWND form) { return Control(form, Table.firstFocus); }, script);
    }

    // Shows the editor and checks the face colour inside its group boxes.
    void ExpectShownGroupBoxesShowTheFaceColour()
    {
        ASSERT_TRUE(Show([](vorn::test::InputSession &input) {
            ExpectGroupBoxesShowTheFaceColour(input.Window(), Table);
        }));
    }

    vorn::test::InputDriver m_driver;
};

} // namespace editortest
