// The viewer's context menu and its commands.
#include "viewer/viewer_window.h"

#include <QAction>
#include <QMenu>

namespace vorn {

void TfrmVornOpenGL::CreatePopupMenu()
{
    Lights1 = new QAction(QStringLiteral("Lights"), this);
    Lights1->setCheckable(true);
    Lights1->setChecked(true);
}

} // namespace vorn

namespace vorn {

void TfrmVornOpenGL::FormMouseDown(Qt::MouseButton, int, int) {}

void TfrmVornOpenGL::FormMouseMove() {}

} // namespace vorn
