// The clipboard helper.
#include "platform/qt/clipboard.h"

#include "platform/failure.h"
#include "vornviewer.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

namespace vorn::platform {

void CopyImageToClipboard(const QImage &picture)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr)
        throw Failure(VORN_PLATFORM_ERROR, "Cannot open clipboard");
    auto *data = new QMimeData;
    data->setImageData(picture);
    clipboard->setMimeData(data); // the clipboard owns it from here on
    // Qt only warns when the X server refuses us the selection; then the
    // clipboard answers with another owner's data instead of ours.
    if (clipboard->mimeData() != data)
        throw Failure(VORN_PLATFORM_ERROR, "Cannot open clipboard");
}

} // namespace vorn::platform
