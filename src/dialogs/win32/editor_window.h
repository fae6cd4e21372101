// What the three Win32 settings editors share: a top-level window of the
// table's class with a fixed dialog border, the controls of its control
// table as standard Win32 controls, and the modal show.
//
// Implements: the window class and procedure, one BUTTON, EDIT, SCROLLBAR
// (SB_CTL) or STATIC window per table row in the table's font, the change
// notifications of edit boxes (EN_CHANGE) and scroll bars (WM_HSCROLL,
// WM_VSCROLL) raised only when a text or position really changes, Esc and
// the close box, and placement when shown. Every handler runs through the
// error box helper.
// Limits: a group box is drawn as a frame behind its controls, which are
// children of the form at the box's offset, so Tab, the focus and the
// notifications stay with the form as in any Win32 dialog. Labels widen
// to their caption where the font at hand needs more room than the table.
// System DLLs: user32, gdi32.
#pragma once

#include "dialogs/control_table.h"
#include "platform/win32/application.h"

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace vorn {

class EditorWindow {
  public:
    // The form of table with all its controls, hidden, with no owner.
    // Throws Failure when Windows refuses the window or a control.
    explicit EditorWindow(const FormSpec &table);
    virtual ~EditorWindow();
    EditorWindow(const EditorWindow &) = delete;
    EditorWindow &operator=(const EditorWindow &) = delete;

    HWND Handle() const { return m_window; }
    // The window of the control the table names name.
    HWND Control(const char *name) const;

    // Places the form, shows it and runs it modally: the thread's other
    // windows take no input until it closes. Returns when it has closed.
    void ShowModal();

  protected:
    // The handler of a control's one event: a button's click, an edit box's
    // change of text, a scroll bar's change of position.
    void Bind(const char *name, std::function<void()> handler);

    // The edit box's text, UTF-8.
    std::string Text(const char *edit) const;
    // Gives the edit box text; its change handler runs only when the text
    // differs from what the box holds.
    void SetText(const char *edit, const std::string &text);

    int Position(const char *bar) const;
    // Moves the bar to position, limited to its range; its change handler
    // runs only when that moves it.
    void SetPosition(const char *bar, int position);

    // Ends the modal show; the form hides. Nothing is stored by closing.
    void Close();

  private:
    struct ControlState {
        const ControlSpec *spec;
        HWND window;
        std::wstring text; // an edit box's text when its handler last ran
        int position;      // a scroll bar's position
        std::function<void()> handler;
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

    const FormSpec &m_table;
    platform::LibraryWindowToken m_token;
    HFONT m_font = nullptr;
    HWND m_window = nullptr;
    std::vector<ControlState> m_controls;
    HWND m_lastFocus = nullptr; // the control focused when the form was last active
    bool m_closed = false;
};

// The control id of the table's row name: FirstControlId plus its row,
// so tools and tests find a control with GetDlgItem. Throws
// std::out_of_range for a name the table does not have.
constexpr int FirstControlId = 100;
int ControlId(const FormSpec &table, const char *name);

// Creates Form with no owner, fills it from SceneSettings, runs it modally
// and destroys it. A failure escaping those steps is dropped, as is a call
// from a thread other than the GUI thread.
template <class Form> void ShowEditor() noexcept
{
    try {
        if (!platform::IsGuiThread())
            return;
        Form form;
        form.FillFromSettings();
        form.ShowModal();
    } catch (...) {
    }
}

} // namespace vorn
