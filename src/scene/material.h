// The material colour: ambient and diffuse of both faces, left in force
// for everything drawn afterwards, in this object and in later ones.
#pragma once

#include <cstdint>

namespace vorn {

// Note the order red, blue, green. Each component is scaled by 0.002
// (500 is full intensity) and deliberately not clamped.
void DrawMaterial(int16_t Red, int16_t Blue, int16_t Green);

} // namespace vorn
