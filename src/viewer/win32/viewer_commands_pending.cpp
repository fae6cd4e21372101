// Stand-in for the viewer's menu and commands until their own file lands:
// a popup menu holding only the checked "Lights" item, and no commands.
// Delete this file when viewer_commands.cpp defines these members.
#include "viewer/win32/viewer_window.h"

namespace vorn {

void TfrmVornOpenGL::CreatePopupMenu()
{
    PopupMenu1 = ::CreatePopupMenu();
    AppendMenuW(PopupMenu1, MF_STRING | MF_CHECKED, Lights1, L"Lights");
}

void TfrmVornOpenGL::FormMouseDown(int, int, int) {}

void TfrmVornOpenGL::FormMouseMove() {}

bool TfrmVornOpenGL::FormCommand(UINT)
{
    return false;
}

} // namespace vorn
