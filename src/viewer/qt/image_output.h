// The viewer's captured picture on Qt, and how it reaches paper: a
// device-independent bitmap as the screen would hold it, stretched onto the
// page. The commands are the shared form's (viewer/image_commands.cpp) but
// Print, a member of the viewer window in image_output.cpp.
#pragma once

#include "viewer/picture_output.h"

#include <QImage>

#include <utility>

class QPainter;
class QScreen;

namespace vorn {

// The client area as captured, top row first.
class CapturedImage final : public CapturedPicture {
  public:
    explicit CapturedImage(QImage image) : m_image(std::move(image)) {}
    const QImage &image() const { return m_image; }
    platform::Picture Rgb() const override;
    platform::Picture Indexed() const override;

  private:
    QImage m_image;
};

// True when the screen shows colours through a palette (8 bits or fewer).
bool ScreenNeedsPalette(const QScreen *screen);

// Draws picture onto painter's device with its top-left corner at (x, y),
// width by height device pixels. The picture passes through a bottom-up
// DIB of 24 bits, rows padded to 32 bits, or in palette mode of 8 bits with
// the viewer's 256-colour table; it is drawn losslessly, so a PDF holds
// the exact pixels. The painter's state is as before when it returns.
// The destination is taken whole, not cut to 16 bits: at printer resolution
// a tall window's height passes 65535, and wrapping it would squash the
// picture instead of letting the page cut it off.
void PrintBitmapStretched(QPainter &painter, int x, int y, int width, int height,
                          const QImage &picture, bool paletteMode);

} // namespace vorn
