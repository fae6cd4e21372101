// Where the printed picture lands: the full printable width, and a height
// that keeps the proportions of the viewer window's outer frame. Pure
// arithmetic, apart from Qt so it can be checked case by case.
#pragma once

namespace vorn {

struct PrintExtent {
    int width;
    int height;
};

// width = pageWidth; height = pageWidth / outerWidth * outerHeight in double,
// the quotient first, rounded to the nearest integer with halves to even.
// The page height plays no part: a picture taller than the page is cut off.
// A degenerate outer size (no width, or a height that leaves no finite
// result) gives a height of 0, and the height never exceeds the int range.
PrintExtent PrintDestination(int pageWidth, int outerWidth, int outerHeight);

} // namespace vorn
