// The clipboard helper.
#include "platform/qt/clipboard.h"

#include "platform/failure.h"
#include "vornviewer.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

namespace vorn::platform {

namespace {

void Offer(QMimeData *data)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr) {
        delete data;
        throw Failure(VORN_PLATFORM_ERROR, "Cannot open clipboard");
    }
    clipboard->setMimeData(data); // the clipboard owns it from here on
    // Qt only warns when the X server refuses us the selection; then the
    // clipboard answers with another owner's data instead of ours.
    if (clipboard->mimeData() != data)
        throw Failure(VORN_PLATFORM_ERROR, "Cannot open clipboard");
}

} // namespace

void CopyImageToClipboard(const QImage &picture)
{
    auto *data = new QMimeData;
    data->setImageData(picture);
    Offer(data);
}

void CopyTextToClipboard(const QString &text)
{
    auto *data = new QMimeData;
    data->setText(text);
    Offer(data);
}

} // namespace vorn::platform
