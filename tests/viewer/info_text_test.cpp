// The Image Info text, line by line.
#include "viewer/info_text.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Lines(const std::string &text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    // getline returns nothing after a final newline, so the empty last line is added by hand:
    // "a\n" gives "a" and "", while "a" gives just "a". Without it a stray trailing newline would
    // not change the line count.
    if (!text.empty() && text.back() == '\n')
        lines.emplace_back();
    return lines;
}

TEST(ImageInfoText, NineLinesForA640By480ClientArea)
{
    const std::string text = vorn::ImageInfoText(
        640, 480, {"Mesa", "llvmpipe", "4.5 (Compatibility Profile)", "GL_A GL_B"});
    EXPECT_NE(text.back(), '\n');
    EXPECT_EQ(text.find('\r'), std::string::npos);
    const std::vector<std::string> expected = {
        "Image Information: ",
        "Width: 640",
        "Height: 480",
        "",
        "OpenGL Engine Specifications:",
        "Vendor Name: Mesa",
        "Renderer: llvmpipe",
        "Version: 4.5 (Compatibility Profile)",
        "Extensions: GL_A GL_B",
    };
    EXPECT_EQ(Lines(text), expected);
}

TEST(ImageInfoText, AMissingDriverStringLeavesItsLabelAlone)
{
    // The braces hold vendor, renderer, version and extensions in that order. A null one must
    // leave its line in place, with the space after the colon kept.
    const std::vector<std::string> lines =
        Lines(vorn::ImageInfoText(12345, 7, {nullptr, "r", nullptr, nullptr}));
    // ASSERT stops the test here, since indexing up to lines[8] would run past the end of a
    // shorter vector.
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[1], "Width: 12345"); // no digit grouping
    EXPECT_EQ(lines[2], "Height: 7");
    EXPECT_EQ(lines[5], "Vendor Name: ");
    EXPECT_EQ(lines[6], "Renderer: r");
    EXPECT_EQ(lines[7], "Version: ");
    EXPECT_EQ(lines[8], "Extensions: ");
}

} // namespace
