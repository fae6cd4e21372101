// How the viewer's picture reaches a file and paper: a BMP or PNG file, and
// a device-independent bitmap as the screen would hold it, stretched onto
// the page. The commands themselves (Copy, Save, Print, CaptureFrame) are members of the
// viewer window, in image_output.cpp.
#pragma once

class QImage;
class QPainter;
class QScreen;
class QString;

namespace vorn {

// True when the screen shows colours through a palette (8 bits or fewer).
bool ScreenNeedsPalette(const QScreen *screen);

// Writes picture to fileName as the Save command does: a lossless PNG when
// the name ends in ".png" (any case), otherwise a BMP file in the bit count
// of screen's colour depth. The bytes go to a temporary file renamed over
// the target, so a failure leaves the old file, or none. Throws
// Failure(VORN_FILE_ERROR) with the system's text when it cannot be written.
void SavePicture(const QImage &picture, const QString &fileName, const QScreen *screen);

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
