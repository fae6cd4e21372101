// What the exports need from the report utilities toolbar, whichever front
// end builds it.
#pragma once

namespace vorn {

// The bodies of VornToolbarOne, VornCloseToolbarOne and VornDialog.
void OpenToolbarOne();
void CloseToolbarOne();
void RunToolbarDialog();

} // namespace vorn
