// Every event handler of our windows runs through RunEventHandler: a
// failure is shown in an error box and the window stays open, keeping
// whatever the handler stored before the failing step.
#pragma once

#include <functional>

class QString;

namespace vorn::platform {

// The box: titled with the application's name, the message followed by a
// full stop, an error icon and an OK button. Modal; returns when closed.
void ShowErrorBox(const QString &message);

// Runs handler; a std::exception escaping it is shown with ShowErrorBox
// and goes no further.
void RunEventHandler(const std::function<void()> &handler);

} // namespace vorn::platform
