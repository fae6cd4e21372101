// VornSaveFrame on Win32: the current viewer's frame, rendered now, written
// as the menu's Save writes it. System DLLs: user32, gdi32, kernel32.
#include "platform/failure.h"
#include "platform/win32/wide_text.h"
#include "scene/scene_settings.h"
#include "viewer/frame.h"
#include "viewer/viewer.h"
#include "viewer/win32/image_output.h"
#include "viewer/win32/viewer_window.h"
#include "vornviewer.h"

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
    // The capture's frame dispatches messages: a close arriving there waits
    // until the file is written.
    TfrmVornOpenGL::HandlerScope scope(*form);
    const CapturedPicture picture = CaptureFrame(*form);
    SavePicture(picture, platform::Utf8ToWide(utf8Path));
}

} // namespace vorn
