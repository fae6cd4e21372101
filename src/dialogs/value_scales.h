// How the editors' controls map to the settings they show: the rounded,
// limited angle bar, the inverted colour bars (position 255 - level), and the
// narrowing of entered numbers to the settings' 32-bit and 8-bit slots.
// Plain arithmetic, so the limits are testable without any widget.
#pragma once

#include <cstdint>

namespace vorn {

constexpr int AngleBarMin = 1;
constexpr int AngleBarMax = 100;
constexpr int ColourBarMax = 255;

// The view angle rounded to the nearest whole number, halves to even, and
// limited to 1..100, as the angle bar holds it. NaN gives 1.
int AngleBarPosition(double viewAngle);

// The colour bar position 255 - level, limited to 0..255. The level may lie
// far outside a byte (a typed number, a host's ambient x 100), so the
// difference is taken without integer overflow. NaN gives 0, the position
// every bar has when its form is made.
int ColourBarPosition(double level);

// The level a colour bar at position stands for.
int LevelOfColourBar(int position);

// An ambient component as its colour bar shows it: level = component x 100
// rounded halves to even.
int AmbientBarPosition(float component);

// The ambient component a colour level stands for: level / 100 as a float.
float AmbientOfLevel(int level);

// The background byte a colour level stores: its low eight bits, negative
// levels in two's complement (300 gives 44, -1 gives 255).
uint8_t ByteOfLevel(int level);

// A double narrowed to the 32-bit slot of a light setting, rounding to
// nearest; magnitudes beyond the float range become infinities of their sign.
float ToSingle(double value);

} // namespace vorn
