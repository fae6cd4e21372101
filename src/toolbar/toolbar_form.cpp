// The toolbar's rules over its window: creation, layout, clicks, showing,
// closing and destruction.
#include "toolbar/toolbar_form.h"

#include "toolbar/toolbar_buttons.h"
#include "toolbar/toolbar_window_spec.h"

namespace vorn {

ToolbarForm *ToolbarOneForm = nullptr;

// Counts the handlers of the form that run. When the outermost one ends
// with a destruction asked for, the window goes: after the event it ran
// in when the scope is an event's, at once when it is an entry point's.
class ToolbarForm::HandlerScope {
  public:
    HandlerScope(ToolbarForm &form, bool event) : m_form(form), m_event(event)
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
            m_form.m_surface.DestroyAfterEvent();
        else
            m_form.m_surface.DestroyNow();
    }
    HandlerScope(const HandlerScope &) = delete;
    HandlerScope &operator=(const HandlerScope &) = delete;

  private:
    ToolbarForm &m_form;
    bool m_event;
};

ToolbarForm::ToolbarForm(ToolbarSurface &surface) : m_surface(surface) {}

ToolbarForm::~ToolbarForm()
{
    if (ToolbarOneForm == this)
        ToolbarOneForm = nullptr;
}

// The tags follow the component order, so the buttons' order on the form
// decides which entry each one gets.
void ToolbarForm::FormCreate()
{
    m_surface.SetCaption(ToolbarWindowTable.caption);
    int16_t tag = 1;
    for (std::size_t i = 0; i < ToolbarButtons().size(); ++i, ++tag)
        m_surface.SetButtonFace(i, tag, ToolbarButtonHint(tag), ToolbarButtonPictureName(tag));
}

void ToolbarForm::FormResize(KeptDimensions kept)
{
    const int outerWidth = m_surface.OuterSize().width;
    const int targetWidth = ToolbarTargetWidth(outerWidth);
    if (m_widthRequest.ShouldAsk(outerWidth, targetWidth, kept.width))
        m_surface.SetOuterWidth(targetWidth);

    // Each step reads the size anew: the nested run may have changed it,
    // and a refused width leaves the one the window really has.
    const ButtonPlacement placement = PlaceToolbarButtons(
        m_surface.OuterSize().width, ToolbarButtonCount, ToolbarButtonSize, ToolbarButtonSize);
    for (std::size_t i = 0; i < placement.cells.size(); ++i)
        m_surface.MoveButton(i, placement.cells[i].left, placement.cells[i].top);

    const int outerHeight = m_surface.OuterSize().height;
    if (m_heightRequest.ShouldAsk(outerHeight, placement.outerHeight, kept.height))
        m_surface.SetOuterHeight(placement.outerHeight);
}

KeptDimensions ToolbarForm::KeptSinceLastRun()
{
    // A run that finds a dimension as the last run left it, after a
    // request, sees the window system keep it: the request was refused (a
    // sizeable tool window's minimum width, say) and is not repeated.
    const ToolbarSize start = m_surface.OuterSize();
    const KeptDimensions kept{start.width == m_laidOut.width, start.height == m_laidOut.height};
    m_laidOut = start;
    return kept;
}

void ToolbarForm::BitBtn1Click(int16_t tag)
{
    ToolbarButtonAction(tag);
}

void ToolbarForm::RunHandler(const std::function<void()> &handler)
{
    HandlerScope scope(*this, true);
    m_surface.RunEventHandler(handler);
}

void ToolbarForm::ShowModeless()
{
    const ToolbarRect screen = m_surface.PrimaryScreen();
    // The first layout comes before the placing, so the window is centred
    // at the size it keeps.
    FormResize();
    const ToolbarSize outer = m_surface.OuterSize();
    m_surface.ShowAt(screen.left + (screen.width - outer.width) / 2,
                     screen.top + (screen.height - outer.height) / 2);
}

void ToolbarForm::ShowModal()
{
    m_modal = true;
    m_surface.ShowModalAt(0, 0);
}

// The close action is always to destroy the toolbar, exactly once: a
// modeless one through the message loop once the close has been handled
// (never inside this handler), a modal one by VornDialog when its loop
// ends. A closed toolbar is no longer the one VornCloseToolbarOne closes.
void ToolbarForm::FormClose()
{
    if (ToolbarOneForm == this)
        ToolbarOneForm = nullptr;
    m_closed = true;
    if (m_modal)
        m_surface.EndModalLoop();
}

void ToolbarForm::Close()
{
    HandlerScope scope(*this, true);
    m_surface.RunEventHandler([&] { FormClose(); });
    if (!m_modal)
        m_surface.ReleaseThroughLoop();
}

void ToolbarForm::DestroyAfterClose()
{
    HandlerScope scope(*this, true);
    m_destroyPending = true;
}

void ToolbarForm::CloseAndDestroy()
{
    HandlerScope scope(*this, false);
    FormClose();
    m_surface.Hide();
    m_destroyPending = true;
    // Gone when the scope ends, or once the handler on the stack returns.
}

} // namespace vorn
