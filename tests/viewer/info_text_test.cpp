// The Image Info text, line by line.
#include "viewer/info_text.h"

#include <QStringList>

#include <gtest/gtest.h>

TEST(ImageInfoText, NineLinesForA640By480ClientArea)
{
    const QString text = vorn::ImageInfoText(
        640, 480, {"Mesa", "llvmpipe", "4.5 (Compatibility Profile)", "GL_A GL_B"});
    EXPECT_FALSE(text.endsWith(QLatin1Char('\n')));
    EXPECT_FALSE(text.contains(QLatin1Char('\r')));
    const QStringList lines = text.split(QLatin1Char('\n'));
    const QStringList expected = {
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
    EXPECT_EQ(lines, expected);
}

TEST(ImageInfoText, AMissingDriverStringLeavesItsLabelAlone)
{
    const QStringList lines =
        vorn::ImageInfoText(12345, 7, {nullptr, "r", nullptr, nullptr}).split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 9);
    EXPECT_EQ(lines[1], "Width: 12345"); // no digit grouping
    EXPECT_EQ(lines[2], "Height: 7");
    EXPECT_EQ(lines[5], "Vendor Name: ");
    EXPECT_EQ(lines[6], "Renderer: r");
    EXPECT_EQ(lines[7], "Version: ");
    EXPECT_EQ(lines[8], "Extensions: ");
}
