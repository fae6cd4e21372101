// The toolbar's rules over its window: creation, layout, clicks, showing,
// closing and destruction.
#include "toolbar/toolbar_form.h"

#include "platform/event_handler.h"
#include "toolbar/toolbar_buttons.h"
#include "toolbar/toolbar_window_design.h"

namespace vorn {

ToolbarFormCore *ToolbarOneForm = nullptr;

// Counts the handlers of the form that run. When the outermost one ends
// with a destruction asked for, the window goes: after the event it ran
// in when the scope is an event's, at once when it is an entry point's.
class ToolbarFormCore::HandlerScope {
  public:
    HandlerScope(ToolbarFormCore &form, bool event) : m_form(form), m_event(event)
    {
        ++m_form.m_handlerDepth;
    }
    // The form may go here; the caller touches it no more.
    ~HandlerScope()
    {
        if (--m_form.m_handlerDepth != 0 || !m_form.m_destroyPending)
            return;
        m_form.m_destroyPending = false;
        if (m_event)
            ToolbarSurface::DestroyAfterEvent(m_form.m_window);
        else
            ToolbarSurface::DestroyNow(m_form.m_window);
    }
    HandlerScope(const HandlerScope &) = delete;
    HandlerScope &operator=(const HandlerScope &) = delete;

  private:
    ToolbarFormCore &m_form;
    bool m_event;
};

TfrmAttrToolbar3 *ToolbarOneWindow()
{
    return ToolbarOneForm != nullptr ? &ToolbarOneForm->Window() : nullptr;
}

ToolbarFormCore::~ToolbarFormCore()
{
    if (ToolbarOneForm == this)
        ToolbarOneForm = nullptr;
}

// The tags follow the component order, so the buttons' order on the form
// decides which entry each one gets.
void ToolbarFormCore::FormCreate()
{
    ToolbarSurface::SetCaption(m_window, ToolbarFormDesign.caption);
    int16_t tag = 1;
    for (std::size_t i = 0; i < ToolbarButtons().size(); ++i, ++tag)
        ToolbarSurface::SetButtonFace(m_window, i, tag, ToolbarButtonHint(tag),
                                      ToolbarButtonPictureName(tag));
}

void ToolbarFormCore::FormResize(KeptDimensions kept)
{
    const int outerWidth = ToolbarSurface::OuterSize(m_window).width;
    const int targetWidth = ToolbarTargetWidth(outerWidth);
    if (m_widthRequest.ShouldAsk(outerWidth, targetWidth, kept.width))
        ToolbarSurface::SetOuterWidth(m_window, targetWidth);

    // Each step reads the size anew: the nested run may have changed it,
    // and a refused width leaves the one the window really has.
    const ButtonPlacement placement =
        PlaceToolbarButtons(ToolbarSurface::OuterSize(m_window).width, ToolbarButtonCount,
                            ToolbarButtonSize, ToolbarButtonSize);
    for (std::size_t i = 0; i < placement.cells.size(); ++i)
        ToolbarSurface::MoveButton(m_window, i, placement.cells[i].left, placement.cells[i].top);

    const int outerHeight = ToolbarSurface::OuterSize(m_window).height;
    if (m_heightRequest.ShouldAsk(outerHeight, placement.outerHeight, kept.height))
        ToolbarSurface::SetOuterHeight(m_window, placement.outerHeight);
}

KeptDimensions ToolbarFormCore::KeptSinceLastRun()
{
    // A run that finds a dimension as the last run left it, after a
    // request, sees the window system keep it: the request was refused (a
    // sizeable tool window's minimum width, say) and is not repeated.
    const ToolbarSize start = ToolbarSurface::OuterSize(m_window);
    const KeptDimensions kept{start.width == m_laidOut.width, start.height == m_laidOut.height};
    m_laidOut = start;
    return kept;
}

void ToolbarFormCore::BitBtn1Click(int16_t tag)
{
    ToolbarButtonAction(tag);
}

void ToolbarFormCore::RunHandler(const std::function<void()> &handler)
{
    HandlerScope scope(*this, true);
    platform::RunEventHandler(handler);
}

void ToolbarFormCore::ShowModeless()
{
    const ToolbarRect screen = ToolbarSurface::PrimaryScreen();
    // The first layout comes before the placing, so the window is centred
    // at the size it keeps.
    FormResize();
    const ToolbarSize outer = ToolbarSurface::OuterSize(m_window);
    ToolbarSurface::ShowAt(m_window, screen.left + (screen.width - outer.width) / 2,
                           screen.top + (screen.height - outer.height) / 2);
}

void ToolbarFormCore::ShowModal()
{
    m_modal = true;
    ToolbarSurface::ShowModalAt(m_window, 0, 0);
}

// The close action is always to destroy the toolbar, exactly once: a
// modeless one through the message loop once the close has been handled
// (never inside this handler), a modal one by VornDialog when its loop
// ends. A closed toolbar is no longer the one VornCloseToolbarOne closes.
void ToolbarFormCore::FormClose()
{
    if (ToolbarOneForm == this)
        ToolbarOneForm = nullptr;
    m_closed = true;
    if (m_modal) {
        // A loop entered inside VornDialog's (from a host timer, say) must
        // not wait for a window that only the end of VornDialog's loop
        // destroys.
        ToolbarSurface::CloseDecided(m_window);
    }
}

void ToolbarFormCore::Close()
{
    HandlerScope scope(*this, true);
    platform::RunEventHandler([&] { FormClose(); });
    if (!m_modal)
        ToolbarSurface::ReleaseThroughLoop(m_window);
}

void ToolbarFormCore::DestroyAfterClose()
{
    HandlerScope scope(*this, true);
    m_destroyPending = true;
}

void ToolbarFormCore::CloseAndDestroy()
{
    HandlerScope scope(*this, false);
    FormClose();
    ToolbarSurface::Hide(m_window);
    m_destroyPending = true;
    // Gone when the scope ends, or once the handler on the stack returns.
}

} // namespace vorn
