// VornSaveFrame on Win32: the current viewer's frame, rendered now, written
// as the menu's Save writes it. System DLLs: user32, gdi32, kernel32.
#include "platform/win32/wide_text.h"
#include "viewer/save_frame.h"
#include "viewer/viewer.h"
#include "viewer/win32/image_output.h"
#include "viewer/win32/viewer_window.h"

namespace vorn {

void SaveViewerFrame(const char *utf8Path)
{
    auto &form = static_cast<TfrmVornOpenGL &>(ViewerToSaveFrom(utf8Path));
    // The capture's frame dispatches messages: a close arriving there waits
    // until the file is written.
    TfrmVornOpenGL::HandlerScope scope(form);
    const CapturedBitmap picture = CaptureFrame(form);
    SavePicture(picture, platform::Utf8ToWide(utf8Path));
}

} // namespace vorn
