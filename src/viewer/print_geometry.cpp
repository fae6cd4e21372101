// The print destination arithmetic.
#include "viewer/print_geometry.h"

#include <cfenv>
#include <cmath>
#include <limits>

namespace vorn {

PrintExtent PrintDestination(int pageWidth, int outerWidth, int outerHeight)
{
    const double height = static_cast<double>(pageWidth) / outerWidth * outerHeight;
    if (!std::isfinite(height) || height <= 0.0)
        return {pageWidth, 0};
    if (height >= static_cast<double>(std::numeric_limits<int>::max()))
        return {pageWidth, std::numeric_limits<int>::max()};
    // Halves go to even: nearbyint in the to-nearest mode, set here in case
    // the host process runs in another rounding mode.
    const int saved = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(height);
    std::fesetround(saved);
    return {pageWidth, static_cast<int>(rounded)};
}

} // namespace vorn
