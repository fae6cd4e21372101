// The image commands' Qt part: the capture of the displayed frame, the
// clipboard, the Save dialog and the file, and the print across the page
// width.
#include "viewer/qt/image_output.h"

#include "platform/bmp_encoder.h"
#include "platform/failure.h"
#include "platform/qt/clipboard.h"
#include "platform/qt/picture_image.h"
#include "platform/qt/printer.h"
#include "platform/qt/replace_file.h"
#include "scene/scene_settings.h"
#include "viewer/back_buffer_read.h"
#include "viewer/palette.h"
#include "viewer/picture_output.h"
#include "viewer/print_failure.h"
#include "viewer/print_geometry.h"
#include "viewer/qt/modal_dialog.h"
#include "viewer/qt/save_dialog.h"
#include "viewer/qt/viewer_window.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QOpenGLContext>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>

#include <GL/gl.h>

namespace vorn {
namespace {

constexpr int DibInfoHeaderSize = 40;

// The picture as a bitmap of bitCount bits holds it: at 8 bits indexed into
// the 3-3-2 table with which a palette screen shows the viewer's colours.
QImage InBitCount(const QImage &picture, int bitCount)
{
    if (bitCount != 8)
        return picture;
    QVector<QRgb> table;
    for (const PaletteEntry &e : BuildLogicalPalette({8, 3, 0, 3, 3, 2, 6}))
        table.append(qRgb(e.peRed, e.peGreen, e.peBlue));
    return picture.convertToFormat(QImage::Format_Indexed8, table, Qt::ThresholdDither);
}

QImage DibImage(const platform::Dib &dib, int width, int height, int bitCount)
{
    const int rowSize = platform::DibRowSize(bitCount, width);
    const uchar *bits = dib.bits.data();
    if (bitCount == 8) {
        QImage indexed(bits, width, height, rowSize, QImage::Format_Indexed8);
        QVector<QRgb> table;
        const auto *entry = dib.info.data() + DibInfoHeaderSize;
        for (int i = 0; i < 256; ++i, entry += 4)
            table.append(qRgb(entry[2], entry[1], entry[0])); // stored blue, green, red
        indexed.setColorTable(table);
        return indexed.mirrored(); // a deep copy, top row first
    }
    return QImage(bits, width, height, rowSize, QImage::Format_BGR888).mirrored();
}

} // namespace

bool ScreenNeedsPalette(const QScreen *screen)
{
    return screen != nullptr && screen->depth() <= 8;
}

void PrintBitmapStretched(QPainter &painter, int x, int y, int width, int height,
                          const QImage &picture, bool paletteMode)
{
    const int bitCount = paletteMode ? 8 : 24;
    const platform::Dib dib =
        platform::EncodeDib(platform::PictureOfImage(InBitCount(picture, bitCount)), bitCount);
    const QImage image = DibImage(dib, picture.width(), picture.height(), bitCount);

    painter.save();
    // Without it Qt's PDF output stores the picture as a JPEG.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    painter.drawImage(QRect(x, y, width, height), image);
    painter.restore();
}

platform::Picture CapturedImage::Rgb() const
{
    return platform::PictureOfImage(m_image.convertToFormat(QImage::Format_RGB888));
}

platform::Picture CapturedImage::Indexed() const
{
    return platform::PictureOfImage(InBitCount(m_image, 8));
}

std::unique_ptr<CapturedPicture> ViewerSurface::CaptureClientArea(TfrmVornOpenGL &window,
                                                                  bool frameDrawn)
{
    // The picture has the client area's logical size on every screen, so a
    // host's files and reports do not change with its user's scaling; it is
    // read at the device's resolution and scaled down to that.
    const QSize logical = window.size();
    QImage picture(logical, QImage::Format_RGB888);
    picture.fill(Qt::white); // the window's colour: all there is without a context
    if (picture.isNull() || !frameDrawn)
        return std::make_unique<CapturedImage>(std::move(picture));

    // The frame just drawn, read back before the swap: the back buffer then
    // surely holds it. The viewport is the outer size with its lower-left
    // corner at the client area's, so the client area is the lower-left
    // width x height of the framebuffer. Asked only now that no display
    // list is open: finding the size can bind a texture, which a list would
    // record.
    const SurfaceSize device = ClientSize(window);
    if (device.width != logical.width() || device.height != logical.height()) {
        QImage devicePicture(device.width, device.height, QImage::Format_RGB888);
        if (!devicePicture.isNull())
            picture = std::move(devicePicture);
    }
    {
        const BackBufferRead read(4); // QImage rows are padded to 32 bits as well
        glReadPixels(0, 0, picture.width(), picture.height(), GL_RGB, GL_UNSIGNED_BYTE,
                     picture.bits());
    }
    if (window.isExposed())
        window.SwapFrame();
    picture = std::move(picture).mirrored(); // GL's rows start at the bottom
    if (picture.size() != logical)
        picture = picture.scaled(logical, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return std::make_unique<CapturedImage>(std::move(picture));
}

void ViewerSurface::CopyToClipboard(TfrmVornOpenGL &, const CapturedPicture &picture)
{
    platform::CopyImageToClipboard(static_cast<const CapturedImage &>(picture).image());
}

bool ViewerSurface::AskSaveName(TfrmVornOpenGL &window, const std::vector<SaveFilter> &filters,
                                std::string &name)
{
    QStringList descriptions;
    for (const SaveFilter &filter : filters)
        descriptions.append(QString::fromStdString(filter.description));
    SaveFileDialog SaveDialog1(QString::fromStdString(name), descriptions);
    if (ExecModal(SaveDialog1, window) != QDialog::Accepted)
        return false;
    const QStringList chosen = SaveDialog1.selectedFiles();
    if (chosen.isEmpty())
        return false;
    name = chosen.first().toStdString();
    return true;
}

int ViewerSurface::DisplayDepth(const TfrmVornOpenGL &window)
{
    return window.screen() != nullptr ? window.screen()->depth() : 24;
}

void ViewerSurface::WritePictureFile(const std::string &utf8Name, const std::vector<uint8_t> &bytes)
{
    // The file system's bytes for a name: UTF-8 here.
    platform::WriteFileReplacing(QFile::encodeName(QString::fromStdString(utf8Name)).toStdString(),
                                 bytes);
}

SurfaceSize ViewerSurface::LogicalClientSize(const TfrmVornOpenGL &window)
{
    return {window.width(), window.height()};
}

void ViewerSurface::PrintPicture(TfrmVornOpenGL &window, const CapturedPicture &captured)
{
    const QImage &picture = static_cast<const CapturedImage &>(captured).image();

    QPrinter &printer = platform::Printer();
    const bool printsToFile = platform::PrintsToFile();
    QPrintDialog PrintDialog1(&printer);
    PrintDialog1.setObjectName(QStringLiteral("PrintDialog1"));
    PrintDialog1.setOptions(platform::PrintDialogOptions());
    platform::ProposeChosenPrinter(PrintDialog1, printsToFile);
    if (ExecModal(PrintDialog1, window) != QDialog::Accepted)
        return;

    // One document of one page. Several copies are the printer's business:
    // the dialog has handed it the count, and the picture is drawn once.
    QPainter painter;
    if (!painter.begin(&printer)) {
        const QString file = printer.outputFileName();
        throw Failure(VORN_PLATFORM_ERROR,
                      file.isEmpty()
                          ? PrintFailureText(PrintStep::Start, std::string())
                          : QStringLiteral("Cannot create file \"%1\"").arg(file).toStdString());
    }
    const QRect outer = window.frameGeometry();
    const PrintExtent extent = PrintDestination(printer.width(), outer.width(), outer.height());
    PrintBitmapStretched(painter, 0, 0, extent.width, extent.height, picture,
                         ScreenNeedsPalette(window.screen()));
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        throw Failure(VORN_PLATFORM_ERROR, PrintFailureText(PrintStep::Page, std::string()));
    const std::string lost = platform::LostPrintJobReason();
    if (!lost.empty())
        throw Failure(VORN_PLATFORM_ERROR,
                      PrintFailureText(PrintStep::Delivery, printer.printerName().toStdString()) +
                          ". " + lost);
}

} // namespace vorn
