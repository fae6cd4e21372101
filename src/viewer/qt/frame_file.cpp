// VornSaveFrame on Qt: the current viewer's frame, rendered now, written as
// the menu's Save writes it.
#include "platform/failure.h"
#include "scene/scene_settings.h"
#include "viewer/frame.h"
#include "viewer/qt/image_output.h"
#include "viewer/qt/viewer_window.h"
#include "viewer/viewer.h"

#include <QImage>
#include <QString>

namespace vorn {

void SaveViewerFrame(const char *utf8Path)
{
    TfrmVornOpenGL *form = SceneSettings.ViewerForm;
    if (form == nullptr)
        throw Failure(VORN_NOTHING_OPEN, "no viewer is open");
    if (utf8Path == nullptr || *utf8Path == '\0')
        throw Failure(VORN_INVALID_ARGUMENT, "no file name");
    // A frame rendered now would be compiled into the open list.
    if (form->MakeContextCurrent() && DisplayListOpen())
        throw Failure(VORN_INVALID_ARGUMENT, "an object is open for recording");
    SavePicture(form->CaptureFrame(), QString::fromUtf8(utf8Path), form->screen());
}

} // namespace vorn
