// The Qt error box of the library's default exception handler
// (platform/event_handler.h), with QMessageBox.
#pragma once

#include "platform/event_handler.h"

class QString;

namespace vorn::platform {

// The box: titled with the application's name, the message followed by a
// full stop, an error icon and an OK button. Modal; returns when closed.
void ShowErrorBox(const QString &message);

} // namespace vorn::platform
