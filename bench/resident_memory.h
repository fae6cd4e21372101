// The memory the process holds resident, in kilobytes; one definition per
// platform.
#pragma once

namespace bench {

long ResidentKilobytes();

} // namespace bench
