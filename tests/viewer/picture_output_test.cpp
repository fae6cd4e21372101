// The capture rule and Save's format choice, shared by both front ends: a
// fake capture stands in for the window, so the bytes can be checked
// against the encoders directly.
#include "viewer/picture_output.h"

#include "platform/failure.h"
#include "platform/png_encoder.h"
#include "vornviewer.h"

#include <gtest/gtest.h>

#include <string>

using namespace vorn;

namespace {

// 2 x 1: red, blue; as the palette display holds them, indices 5 and 9.
class FakeCapture final : public CapturedPicture {
  public:
    platform::Picture Rgb() const override
    {
        ++rgbReads;
        return {2, 1, {255, 0, 0, 0, 0, 255}, {}};
    }
    platform::Picture Indexed() const override
    {
        ++indexedReads;
        // The pixels are indices into a 256-entry table whose colours are 0xRRGGBB, so entries 5
        // and 9 give the same red and blue as Rgb().
        platform::Picture picture{2, 1, {5, 9}, std::vector<uint32_t>(256, 0)};
        picture.colours[5] = 0xFF0000;
        picture.colours[9] = 0x0000FF;
        return picture;
    }
    // Mutable because the const overrides have to count their calls.
    mutable int rgbReads = 0;
    mutable int indexedReads = 0;
};

TEST(SavesAsPng, OnlyANameEndingInDotPngInAnyCase)
{
    // Only the last four characters decide: "folder.png/x.png" passes on its own ending, while
    // "picture.png.bmp" and a trailing space fail.
    const struct {
        const char *name;
        bool png;
    } cases[] = {
        {"picture.png", true},
        {"picture.PNG", true},
        {"picture.pNg", true},
        {".png", true},
        {"folder.png/x.png", true},
        {"picture.bmp", false},
        {"picture.png.bmp", false},
        {"picture.pn", false},
        {"png", false},
        {"", false},
        {"picture_png", false},
        {"bild-\xc3\xa4.png", true},
        {"picture.png ", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SavesAsPng(c.name), c.png) << c.name;
}

TEST(PictureFileBytes, PngForAPngNameWhateverTheDisplay)
{
    const FakeCapture capture;
    const uint8_t rgb[] = {255, 0, 0, 0, 0, 255};
    // Depth 8 matters most here, because a BMP at that depth would be built from the indices. The
    // final argument 6 is the row length, two pixels of three bytes.
    for (int depth : {8, 16, 24, 32})
        EXPECT_EQ(PictureFileBytes(capture, "a.PNG", depth), platform::EncodePng(2, 1, rgb, 6))
            << depth;
    // Checked after all four depths, so a single indexed read at any of them fails the test.
    EXPECT_EQ(capture.indexedReads, 0);
}

TEST(PictureFileBytes, BmpAtTheDisplaysBitCountOtherwise)
{
    // Depths up to 8 are written with 8 bits and a colour table, and 15 goes up to 16.
    const struct {
        int depth;
        int bitCount;
    } cases[] = {{1, 8}, {8, 8}, {15, 16}, {16, 16}, {24, 24}, {32, 32}};
    for (const auto &c : cases) {
        const FakeCapture capture;
        // The expected bytes come from the same source the depth calls for: indices with their
        // table at 8 bits, RGB above that.
        const platform::Picture source = c.bitCount == 8 ? capture.Indexed() : capture.Rgb();
        EXPECT_EQ(PictureFileBytes(capture, "a.bmp", c.depth),
                  platform::EncodeBmp(source, c.bitCount))
            << c.depth;
    }
}

TEST(RequirePicture, RefusesAFrameThatDrewNothingOfTheScene)
{
    EXPECT_NO_THROW(RequirePicture(FrameOutcome::Drawn));
    // Having no context is not a refusal; just the two outcomes listed below throw.
    EXPECT_NO_THROW(RequirePicture(FrameOutcome::NoContext));
    const struct {
        FrameOutcome outcome;
        int code;
        // As a std::string, the text is compared by its characters, even against a C string.
        std::string text;
    } refused[] = {
        {FrameOutcome::ObjectOpen, VORN_INVALID_ARGUMENT,
         "The picture cannot be taken while an object is being recorded"},
        {FrameOutcome::Closed, VORN_NOTHING_OPEN,
         "The viewer was closed before its picture was taken"},
    };
    for (const auto &r : refused) {
        try {
            RequirePicture(r.outcome);
            // Reached only when RequirePicture returns without throwing. It records the failure
            // and lets the loop go on to the next outcome.
            ADD_FAILURE() << r.text;
        } catch (const Failure &failure) {
            EXPECT_EQ(failure.code(), r.code);
            EXPECT_EQ(failure.what(), r.text);
        }
    }
}

} // namespace
