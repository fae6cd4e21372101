// The one road of errors: queued for VornGetError and passed to the host's
// callback. Nothing else in the library prints or exits.
#pragma once

#include <string>

namespace vorn {

void ReportError(int code, const std::string &description);

} // namespace vorn
