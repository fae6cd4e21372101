// Fitting a top-level window to the frame a window manager puts round it:
// Qt places and sizes the client area, while the places and sizes a user
// sees (and the designs give) are the frame's. Where there is no window
// manager the margins are zero and the two are the same.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWindow;

namespace vorn::platform {

// The margins of window's frame. While a frame is being built or resized, Qt
// can measure the window against a frame that does not fit round it yet;
// such margins (below zero) are passed over for last, the last ones that
// made sense, which the call updates. With no window, last.
QMargins FrameMargins(const QWindow *window, QMargins &last);

// The client area's size in a frame of outer size, at least one pixel each way.
QSize ClientSizeInFrame(const QSize &outer, const QMargins &frame);

// The client area's geometry for a window whose frame's corner is at
// frameCorner: one request for place and size together, since a resize and
// a frame move sent one after the other can be read by the window manager
// with each other's gravity, which shifts the window by its frame.
QRect ClientGeometryInFrame(const QPoint &frameCorner, const QSize &clientSize,
                            const QMargins &frame);

} // namespace vorn::platform
