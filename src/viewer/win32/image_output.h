// The captured picture of the viewer, and how it reaches paper: converted
// to a device-independent bitmap as the screen holds it, then stretched
// onto the page. The commands are the shared form's
// (viewer/image_commands.cpp) but Print1Click, a member of the viewer window
// in image_output.cpp.
//
// System DLLs: user32, gdi32, kernel32.
#pragma once

#include "platform/bmp_encoder.h"
#include "platform/win32/gdi_owner.h"
#include "viewer/picture_output.h"

#include <windows.h>

#include <string>
#include <utility>

namespace vorn {

// A device-dependent bitmap of the viewer's client size in the display's
// colour format, selected into no device context, and on a palette display
// the viewer's palette (borrowed: the form owns it). Owns the bitmap.
class CapturedBitmap final : public CapturedPicture {
  public:
    CapturedBitmap(platform::GdiObject<HBITMAP> bitmap, HPALETTE palette, int width, int height)
        : m_bitmap(std::move(bitmap)), m_palette(palette), m_width(width), m_height(height)
    {
    }

    HBITMAP bitmap() const { return m_bitmap.get(); }
    HPALETTE palette() const { return m_palette; }
    int width() const { return m_width; }
    int height() const { return m_height; }

    // Read through the screen's device context, with the palette realised
    // there when there is one.
    platform::Picture Rgb() const override { return ToPicture(false); }
    platform::Picture Indexed() const override { return ToPicture(true); }

  private:
    platform::Picture ToPicture(bool indexed) const;

    platform::GdiObject<HBITMAP> m_bitmap;
    HPALETTE m_palette;
    int m_width;
    int m_height;
};

// True when the screen shows colours through a palette (RC_PALETTE).
bool ScreenNeedsPalette();

// Draws bitmap onto the printer's dc with its top-left corner at (x, y),
// width by height device pixels: through a bottom-up DIB of 24 bits, rows
// padded to 32 bits, or on a palette screen of 8 bits whose colour table is
// the system palette. The dc's palette is as before when it returns. The
// destination is taken whole, not cut to 16 bits: at printer resolution a
// tall window's height passes 65535, and wrapping it would squash the
// picture instead of letting the page cut it off.
void PrintBitmapStretched(HDC dc, int x, int y, int width, int height, HBITMAP bitmap,
                          HPALETTE palette);

} // namespace vorn
