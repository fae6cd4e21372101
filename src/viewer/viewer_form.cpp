// The viewer form's rules, over the front end's surface.
#include "viewer/viewer_form.h"

#include "dialogs/editors.h"
#include "platform/event_handler.h"
#include "scene/object_lists.h"
#include "scene/scene_settings.h"
#include "viewer/buffers_fit.h"
#include "viewer/command_texts.h"

#include <optional>

namespace vorn {

ViewerFormCore::HandlerScope::HandlerScope(ViewerFormCore &form, bool event)
    : m_form(form), m_event(event)
{
    ++m_form.m_handlerDepth;
}

ViewerFormCore::HandlerScope::~HandlerScope()
{
    // The form may go here; the caller touches it no more.
    if (--m_form.m_handlerDepth != 0 || !m_form.m_destroyPending)
        return;
    if (m_event)
        ViewerSurface::DestroyHeldBack(m_form.m_window);
    else
        ViewerSurface::DestroyNow(m_form.m_window);
}

ViewerFormCore::OwnContext::OwnContext(ViewerFormCore &form)
    : m_form(form), m_saved(ViewerSurface::SaveContext(form.m_window))
{
    m_current = form.MakeContextCurrent();
}

ViewerFormCore::OwnContext::~OwnContext()
{
    ViewerSurface::RestoreContext(m_form.m_window, m_saved);
}

ViewerFormCore::~ViewerFormCore() = default;

bool ViewerFormCore::MakeContextCurrent()
{
    return ViewerSurface::MakeContextCurrent(m_window);
}

void ViewerFormCore::ProcessPendingMessages()
{
    ViewerSurface::ProcessPendingMessages(m_window);
}

bool ViewerFormCore::LightsChecked() const
{
    return ViewerSurface::LightsChecked(m_window);
}

void ViewerFormCore::InitSceneDefaults(bool hasContext)
{
    SceneSettings.ViewerWindowHandle = this;
    WriteSceneDefaults();
    if (hasContext)
        InitContextDefaults();
}

void ViewerFormCore::DetachFromSettings()
{
    if (SceneSettings.ViewerForm == this)
        SceneSettings.ViewerForm = nullptr;
    if (SceneSettings.ViewerWindowHandle == this)
        SceneSettings.ViewerWindowHandle = nullptr;
}

void ViewerFormCore::CloseAndDestroy()
{
    DetachFromSettings();
    m_closing = true;
    if (m_handlerDepth > 0) {
        HoldBackDestruction();
        return;
    }
    ViewerSurface::DestroyNow(m_window);
}

bool ViewerFormCore::CloseNowOrHoldBack(bool markClosing)
{
    if (markClosing)
        m_closing = true;
    if (m_handlerDepth == 0)
        return true;
    HoldBackDestruction();
    return false;
}

void ViewerFormCore::BeginDestruction()
{
    m_destroyPending = false;
    m_closing = true;
    // From here on the viewer is gone for the host, though the window
    // itself may go only at the loop's next turn: CloseGLViewPort reports
    // that none is open, and the object calls reach no context.
    DetachFromSettings();
    EndOpenRecording();
}

void ViewerFormCore::HoldBackDestruction()
{
    m_destroyPending = true;
    // A loop entered from the handler that holds it back does not wait
    // for this window.
    ViewerSurface::CloseDecided(m_window);
}

void ViewerFormCore::EndOpenRecording()
{
    OwnContext context(*this);
    if (context.current())
        EndOpenList();
}

void ViewerFormCore::Invalidate()
{
    if (!m_closing)
        ViewerSurface::PostPaint(m_window);
}

void ViewerFormCore::ListClosed()
{
    if (!m_paintHeld && !m_projectionHeld)
        return;
    // The held-back projection is built by the paint this asks for.
    m_paintHeld = false;
    Invalidate();
}

void ViewerFormCore::FormResize()
{
    if (m_closing)
        return;
    {
        OwnContext context(*this);
        if (context.current())
            ApplyProjection();
    }
    Invalidate();
}

void ViewerFormCore::ApplyProjection()
{
    if (DisplayListOpen()) {
        // Compiled into the list, the projection would be rebuilt by every
        // replay of the object. The next paint after the list closes builds
        // it, from the size the window has then.
        m_projectionHeld = true;
        return;
    }
    m_projectionHeld = false;
    const SurfaceSize outer = ViewerSurface::OuterSize(m_window);
    const SurfaceSize viewport = ViewerSurface::ViewportSize(m_window);
    BuildProjection(outer.width, outer.height, viewport.width, viewport.height);
}

bool ViewerFormCore::DrawFrame()
{
    if (m_projectionHeld)
        ApplyProjection();
    // Restored, not cleared: a capture may draw a frame inside the dispatch
    // of another.
    const bool outer = m_drawingFrame;
    m_drawingFrame = true;
    const bool drawn = RenderFrame(*this);
    m_drawingFrame = outer;
    if (!drawn) {
        // A display list is open: nothing was drawn into it, and nothing is
        // swapped. Its EndObject asks for this paint again.
        m_paintHeld = true;
    }
    return drawn;
}

bool ViewerFormCore::FitFrameAfterResize()
{
    if (!m_sizeChanged)
        return true;
    m_sizeChanged = false;
    const SurfaceSize client = ViewerSurface::ClientSize(m_window);
    if (BuffersFit(client.width, client.height))
        return true;
    // Drawn into buffers of the old size: only a swap makes the driver take
    // the new one, and the frame drawn after it fits.
    ViewerSurface::ShowFrame(m_window);
    return DrawFrame();
}

void ViewerFormCore::ButtonReleased(FormButton button)
{
    const bool click = m_leftPressed && button == FormButton::Left;
    m_leftPressed = false;
    if (click)
        FormClick();
}

void ViewerFormCore::FormClick()
{
    SceneSettings.ViewerWindowHandle = this;
}

void ViewerFormCore::FormMouseDown(FormButton button, int x, int y)
{
    if (button == FormButton::Right)
        ViewerSurface::ShowPopupMenu(m_window, x, y);
}

void ViewerFormCore::Redraw1Click()
{
    Invalidate();
}

void ViewerFormCore::Lights1Click()
{
    ViewerSurface::SetLightsChecked(m_window, !LightsChecked());
    Invalidate();
}

void ViewerFormCore::CameraClick()
{
    ShowCameraEditor();
    // A new view angle or clipping distance reaches the projection only
    // here or at a resize; this runs whether the editor was confirmed or not.
    // FormResize makes this viewer's context current for its GL itself, and
    // the command's binding restores the current viewer's afterwards.
    FormResize();
    Invalidate();
}

void ViewerFormCore::Light1Click()
{
    ShowLightEditor();
    Invalidate();
}

void ViewerFormCore::Background1Click()
{
    ShowBackgroundEditor();
    Invalidate();
}

void ViewerFormCore::About1Click()
{
    ViewerSurface::ShowText(m_window, AboutText());
}

void ViewerFormCore::Help1Click()
{
    ViewerSurface::ShowText(m_window, HelpText());
}

// The window system's paints and input, alike on both front ends.

void ViewerFormCore::PaintFrame(bool clientDirty, const std::function<void()> &endPaint)
{
    SceneSettings.ViewerWindowHandle = this;
    // The viewer's own context from the drawing to the show.
    std::optional<OwnContext> context;
    bool drawn = false;
    if (clientDirty && !m_closing && !m_drawingFrame) {
        context.emplace(*this);
        drawn = context->current() && DrawFrame() && FitFrameAfterResize();
    }
    if (endPaint)
        endPaint();
    if (drawn)
        ViewerSurface::ShowFrame(m_window);
}

void ViewerFormCore::MousePressed(FormButton button, int x, int y)
{
    HandlerScope scope(*this);
    ButtonPressed(button);
    platform::RunEventHandler([&] { FormMouseDown(button, x, y); });
}

void ViewerFormCore::MouseMoved()
{
    HandlerScope scope(*this);
    platform::RunEventHandler([&] { FormMouseMove(); });
}

} // namespace vorn
