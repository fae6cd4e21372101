// The narrow view the editors' handlers have of a front end's form: the
// texts of its edit boxes and the positions of its scroll bars, by the names
// of its control table, and the end of its modal show. The handlers are
// written once against it; the Qt and the Win32 forms each implement it.
#pragma once

#include <cstddef>
#include <string>

namespace vorn {

class EditorControls {
  public:
    // The edit box's text, UTF-8.
    virtual std::string Text(const char *edit) const = 0;
    // Gives the edit box text. Its change handler runs at once, and only
    // when the text differs from what the box holds: that is what ends the
    // exchange between a box and its bar.
    virtual void SetText(const char *edit, const std::string &text) = 0;

    virtual int Position(const char *bar) const = 0;
    // Moves the bar to position, limited to its range; its change handler
    // runs at once, and only when that moves it.
    virtual void SetPosition(const char *bar, int position) = 0;

    // Ends the modal show. Closing stores nothing.
    virtual void Close() = 0;

  protected:
    ~EditorControls() = default;
};

using EditorHandler = void (*)(EditorControls &form);

// A control's one event, a button's click, an edit box's change of text or a
// scroll bar's change of position, and the handler it runs.
struct EventBinding {
    const char *control;
    EditorHandler handler;
};

// What a form does besides its layout: its opening and its handlers.
struct EditorBehaviour {
    EditorHandler fillFromSettings;
    const EventBinding *bindings;
    std::size_t bindingCount;

    const EventBinding *begin() const { return bindings; }
    const EventBinding *end() const { return bindings + bindingCount; }
};

} // namespace vorn
