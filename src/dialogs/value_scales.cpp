// The control-to-setting arithmetic of the editors.
#include "dialogs/value_scales.h"

#include "platform/number_text.h"

#include <cfloat>
#include <cmath>

namespace vorn {
namespace {

// Limits in double arithmetic first, so no conversion to int can overflow.
int Limited(double value, int low, int high)
{
    if (value < low)
        return low;
    if (value > high)
        return high;
    return int(value);
}

} // namespace

int AngleBarPosition(double viewAngle)
{
    if (std::isnan(viewAngle))
        return AngleBarMin;
    return Limited(platform::RoundHalfEven(viewAngle), AngleBarMin, AngleBarMax);
}

int ColourBarPosition(double level)
{
    if (std::isnan(level))
        return 0;
    return Limited(ColourBarMax - level, 0, ColourBarMax);
}

int LevelOfColourBar(int position)
{
    return ColourBarMax - position;
}

int AmbientBarPosition(float component)
{
    return ColourBarPosition(platform::RoundHalfEven(double(component) * 100));
}

float AmbientOfLevel(int level)
{
    return float(level / 100.0);
}

uint8_t ByteOfLevel(int level)
{
    return uint8_t(level);
}

float ToSingle(double value)
{
    // Doubles up to half a float step above FLT_MAX round down to it; from
    // there on IEEE rounding gives infinity.
    const double overflowFrom = double(FLT_MAX) + std::ldexp(1.0, 127 - 24);
    const double magnitude = std::fabs(value);
    if (magnitude >= overflowFrom)
        return value > 0 ? INFINITY : -INFINITY;
    if (magnitude > FLT_MAX)
        return value > 0 ? FLT_MAX : -FLT_MAX;
    return float(value);
}

} // namespace vorn
