// The entry points of viewer/viewer.h that only hand over to the current
// viewer, written once over this build's TfrmVornOpenGL.
#include "viewer/viewer.h"

// This build's front end (qt/ or win32/), through the layer's include path.
#include "viewer_window.h"

#include "platform/failure.h"
#include "scene/scene_settings.h"
#include "vornviewer.h"

namespace vorn {

bool MakeViewerContextCurrent()
{
    TfrmVornOpenGL *form = SceneSettings.ViewerForm;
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
