// Every event handler of the library's windows runs through
// RunEventHandler, the toolkit's default exception handler: a failure is
// shown in the error box, for the user rather than the host (it is not
// queued as an error), and the window stays open, keeping whatever the
// handler stored before the failing step. The same on both front ends;
// each provides only the box.
#pragma once

#include <functional>
#include <string>

namespace vorn::platform {

// Runs handler; a failure escaping it is shown with ShowErrorBox and goes
// no further.
void RunEventHandler(const std::function<void()> &handler);

// The box, per front end: titled with the application's name, the UTF-8
// message followed by a full stop, an error icon and an OK button. Modal;
// returns when closed.
void ShowErrorBox(const std::string &message);

} // namespace vorn::platform
