// The entry points of viewer/viewer.h that only hand over to the current
// viewer, written once over the shared form.
#include "viewer/viewer.h"

#include "platform/failure.h"
#include "scene/scene_settings.h"
#include "viewer/viewer_form.h"
#include "vornviewer.h"

namespace vorn {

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
