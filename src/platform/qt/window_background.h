// The colour the window system fills a window with before anything draws
// in it, for windows that cannot draw themselves (a viewer with no OpenGL).
#pragma once

class QWindow;

namespace vorn::platform {

// Makes the window system show window white where nothing has drawn.
// Does nothing where the platform is not X11.
void FillWindowWhite(QWindow &window);

} // namespace vorn::platform
