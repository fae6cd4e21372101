// VornSaveFrame on Qt: the current viewer's frame, rendered now, written as
// the menu's Save writes it.
#include "viewer/qt/image_output.h"
#include "viewer/qt/viewer_window.h"
#include "viewer/save_frame.h"
#include "viewer/viewer.h"

#include <QImage>
#include <QString>

namespace vorn {

void SaveViewerFrame(const char *utf8Path)
{
    auto &form = static_cast<TfrmVornOpenGL &>(ViewerToSaveFrom(utf8Path));
    SavePicture(form.CaptureFrame(), QString::fromUtf8(utf8Path), form.screen());
}

} // namespace vorn
