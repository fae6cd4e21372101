// The entry points of viewer/viewer.h, written once over the shared form:
// the opening's rules, and those that only hand over to the current viewer.
#include "viewer/viewer.h"

#include "platform/failure.h"
#include "platform/message_loop.h"
#include "scene/scene_settings.h"
#include "viewer/viewer_form.h"
#include "vornviewer.h"

namespace vorn {

void OpenViewer()
{
    // Without a user, only CloseGLViewPort can close a viewer: the current
    // one goes before another takes its place, so none is ever out of reach.
    if (platform::NoUserCanClose() && SceneSettings.ViewerForm != nullptr)
        SceneSettings.ViewerForm->CloseAndDestroy();
    ViewerSurface::OpenWindow();
}

bool MakeViewerContextCurrent()
{
    ViewerFormCore *form = SceneSettings.ViewerForm;
    return form != nullptr && form->MakeContextCurrent();
}

void RefreshViewer()
{
    if (SceneSettings.ViewerWindowHandle != nullptr)
        SceneSettings.ViewerWindowHandle->Invalidate();
}

void ViewerListClosed()
{
    if (SceneSettings.ViewerForm != nullptr)
        SceneSettings.ViewerForm->ListClosed();
}

void CloseViewer()
{
    if (SceneSettings.ViewerForm == nullptr)
        throw Failure(VORN_NOTHING_OPEN, "no viewer is open");
    SceneSettings.ViewerForm->CloseAndDestroy();
}

} // namespace vorn
