// What the three Win32 settings editors share: a top-level window of the
// table's class with a fixed dialog border, the controls of its control
// table as standard Win32 controls running the shared handlers of its
// behaviour, and the modal show.
//
// Implements: the window class and procedure, one BUTTON, EDIT, SCROLLBAR
// (SB_CTL) or STATIC window per table row in the table's font, the change
// notifications of edit boxes (EN_CHANGE) and scroll bars (WM_HSCROLL,
// WM_VSCROLL) raised only when a text or position really changes, Esc and
// the close box, and placement when shown. Every handler runs through the
// error box helper; the form takes the activation back when the box closes,
// since an ownerless box leaves Windows no window to activate.
// Limits: a group box is drawn as a frame behind its controls, which are
// children of the form at the box's offset, so Tab, the focus and the
// notifications stay with the form as in any Win32 dialog. A failure that
// escapes a message (outside the handlers' error box) goes to the failure
// sink through the one window procedure binding. Labels widen
// to their caption where the font at hand needs more room than the table.
// System DLLs: user32, gdi32.
#pragma once

#include "dialogs/control_table.h"
#include "dialogs/editor_controls.h"
#include "platform/win32/application.h"
#include "platform/win32/gdi_owner.h"

#include <windows.h>

#include <string>
#include <vector>

namespace vorn {

class EditorWindow : public EditorControls {
  public:
    // The form of table with all its controls, hidden, with no owner; each
    // control of behaviour's bindings runs its handler. Throws Failure when
    // Windows refuses the window or a control.
    EditorWindow(const FormDesign &table, const EditorBehaviour &behaviour);
    virtual ~EditorWindow();
    EditorWindow(const EditorWindow &) = delete;
    EditorWindow &operator=(const EditorWindow &) = delete;

    HWND Handle() const { return m_window; }
    // The window of the control the table names name.
    HWND Control(const char *name) const;

    // Places the form, shows it and runs it modally: the thread's other
    // windows take no input until it closes. Returns when it has closed.
    void ShowModal();

    // The opening: the controls filled from SceneSettings.
    void FillFromSettings() { m_behaviour.fillFromSettings(*this); }

    std::string Text(const char *edit) const override;
    // SetWindowText notifies EN_CHANGE even with the text the box holds, so
    // the text is compared first.
    void SetText(const char *edit, const std::string &text) override;
    int Position(const char *bar) const override;
    void SetPosition(const char *bar, int position) override;
    // Ends the modal show; the form hides.
    void Close() override;

  private:
    struct ControlState {
        const ControlDesign *row;
        HWND window;
        std::wstring text; // an edit box's text when its handler last ran
        int position;      // a scroll bar's position
        EditorHandler handler;
    };

    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Message(UINT message, WPARAM wParam, LPARAM lParam);
    void CreateControls();
    void Command(WORD id, WORD code, HWND control);
    void Scroll(HWND bar, int request);
    void EditChanged(ControlState &edit);
    void Run(const ControlState &control);

    ControlState &State(const char *name);
    const ControlState &State(const char *name) const;
    ControlState *StateOf(HWND control);

    const FormDesign &m_table;
    const EditorBehaviour &m_behaviour;
    platform::LibraryWindowToken m_token;
    platform::GdiObject<HFONT> m_font;
    HWND m_window = nullptr;
    std::vector<ControlState> m_controls;
    HWND m_lastFocus = nullptr; // the control focused when the form was last active
    bool m_closed = false;
};

// The control id of the table's row name: FirstControlId plus its row,
// so tools and tests find a control with GetDlgItem. Throws
// std::out_of_range for a name the table does not have.
constexpr int FirstControlId = 100;
int ControlId(const FormDesign &table, const char *name);

} // namespace vorn
