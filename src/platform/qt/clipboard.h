// Puts a picture or a text on the system clipboard for other programs to paste.
#pragma once

class QImage;
class QString;

namespace vorn::platform {

// The clipboard offers the picture in the image formats Qt writes (among
// them image/png and image/bmp). On X11 it is served to other programs only
// while this process pumps events, and goes with the process unless a
// clipboard manager takes it over. Throws Failure(VORN_PLATFORM_ERROR) when
// the clipboard cannot be taken.
void CopyImageToClipboard(const QImage &picture);

// The same for plain text.
void CopyTextToClipboard(const QString &text);

} // namespace vorn::platform
