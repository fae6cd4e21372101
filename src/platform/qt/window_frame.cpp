// Client-area geometry from the geometry of a window's frame.
#include "platform/qt/window_frame.h"

#include <QWindow>

#include <algorithm>

namespace vorn::platform {

QMargins FrameMargins(const QWindow *window, QMargins &last)
{
    if (window == nullptr)
        return last;
    const QMargins frame = window->frameMargins();
    // One negative side rejects the whole reading, so last never mixes sides from two
    // measurements.
    if (frame.left() >= 0 && frame.top() >= 0 && frame.right() >= 0 && frame.bottom() >= 0)
        last = frame;
    return last;
}

QSize ClientSizeInFrame(const QSize &outer, const QMargins &frame)
{
    // An outer width of 800 with side margins of 4 gives 792; a width of 5 would give -3 and
    // becomes 1.
    return {std::max(1, outer.width() - frame.left() - frame.right()),
            std::max(1, outer.height() - frame.top() - frame.bottom())};
}

QRect ClientGeometryInFrame(const QPoint &frameCorner, const QSize &clientSize,
                            const QMargins &frame)
{
    // clientSize must already exclude the frame, as only the corner is shifted here.
    return {frameCorner + QPoint(frame.left(), frame.top()), clientSize};
}

} // namespace vorn::platform
