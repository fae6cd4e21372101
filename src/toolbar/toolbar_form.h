// The report utilities toolbar TfrmAttrToolbar3 apart from its window: its
// state and every rule about it, written once for both front ends. The
// form runs the layout on every size change, hands each click to the
// action of the button's tag, and closes and destroys its window exactly
// once. Each front end's window derives from it, as the viewer's window
// derives from the viewer form, and runs it from its events.
#pragma once

#include "toolbar/toolbar_layout.h"
#include "toolbar/toolbar_surface.h"

#include <cstdint>
#include <functional>

namespace vorn {

// What the window system said with a size change that runs the toolbar's
// layout: which dimensions it reported as they were before.
struct KeptDimensions {
    bool width = false;
    bool height = false;
};

class ToolbarFormCore {
  public:
    ToolbarFormCore(const ToolbarFormCore &) = delete;
    ToolbarFormCore &operator=(const ToolbarFormCore &) = delete;

    TfrmAttrToolbar3 &Window() const { return m_window; }

    // Runs once the window and its buttons exist, before it is shown: the
    // caption, and each button's tag, hint and picture in component order.
    void FormCreate();

    // The layout, run on every size change: snaps the outer width to whole
    // buttons, reflows the rows and fits the outer height. Its own size
    // changes run it again, nested, before it goes on. Each step reads the
    // size anew.
    void FormResize(KeptDimensions kept = {});
    // For a window system that does not say which dimensions it kept: a
    // dimension found as the last run found it, after a request, was kept.
    // Call it just before the run it is for.
    KeptDimensions KeptSinceLastRun();

    // The shared click handler: the action of the button with this tag.
    void BitBtn1Click(int16_t tag);

    // Runs a handler of this window through the error box; a destruction
    // asked for meanwhile is carried out once the outermost one returns,
    // and the form is then gone.
    void RunHandler(const std::function<void()> &handler);

    // Shows it centred on the primary screen, after the first layout, so
    // that it is centred at the size it keeps; returns at once.
    void ShowModeless();
    // Shows it modal at the screen's top-left corner and returns once it
    // has been closed; the caller destroys it.
    void ShowModal();

    // A close by the user or the window system: the close handler, then a
    // modeless toolbar is destroyed through the message loop.
    void Close();
    // The destruction a close left to the message loop: the window goes
    // once no handler of it runs.
    void DestroyAfterClose();
    // Closes it and destroys it at once; from inside one of its own
    // handlers, once that handler has returned. The form is gone after.
    void CloseAndDestroy();

    bool Closed() const { return m_closed; }
    bool Modal() const { return m_modal; }

  protected:
    // The front end's window, which derives from this form, hands itself in.
    explicit ToolbarFormCore(TfrmAttrToolbar3 &window) : m_window(window) {}
    ~ToolbarFormCore();

  private:
    class HandlerScope;

    // The close action is always to destroy the toolbar, exactly once.
    void FormClose();

    TfrmAttrToolbar3 &m_window;
    SizeRequest m_widthRequest;
    SizeRequest m_heightRequest;
    ToolbarSize m_laidOut{-1, -1}; // the outer size the last run started from
    bool m_modal = false;
    bool m_closed = false;
    bool m_destroyPending = false;
    int m_handlerDepth = 0;
};

// The modeless toolbar VornToolbarOne opened last; null when there is none
// or it has been closed. Cleared when that toolbar closes or is destroyed.
extern ToolbarFormCore *ToolbarOneForm;
// Its window; null when there is none.
TfrmAttrToolbar3 *ToolbarOneWindow();

} // namespace vorn
