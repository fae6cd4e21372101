// The toolbar's layout arithmetic on plain numbers.
#include "toolbar/toolbar_layout.h"

#include <gtest/gtest.h>

using namespace vorn;

TEST(ToolbarTargetWidth, SnapsToWholeButtonsWithinTheLimits)
{
    struct Case {
        int outerWidth;
        int target;
    };
    const Case cases[] = {
        {328, 338}, // the designed width: 10 x 33 + 8
        {338, 338}, // settled
        {200, 206}, // 200 / 32 = 6
        {206, 206},
        {63, 41},
        {64, 74},
        {95, 74},
        {96, 107},
        {640, 668},
        {668, 668},
        {700, 668}, // 21 x 33 + 8 = 701, limited
        {2000, 668},
        {41, 41},
        {40, 41},
        {31, 40}, // 0 buttons give 8, limited to 40; the next
                  // run makes it 41
        {0, 40},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ToolbarTargetWidth(c.outerWidth), c.target) << "outer width " << c.outerWidth;
}

// The settled widths of every row count are fixed points of the snapping.
TEST(ToolbarTargetWidth, SettledWidthsStaySettled)
{
    for (int perRow = 1; perRow <= 20; ++perRow) {
        const int width = 33 * perRow + 8;
        EXPECT_EQ(ToolbarTargetWidth(width), width) << perRow << " buttons per row";
    }
}

TEST(PlaceToolbarButtons, FillsRowsFromTheTopLeft)
{
    struct Case {
        int outerWidth;
        int perRow;
        int outerHeight;
    };
    const Case cases[] = {
        {338, 10, 58}, {668, 10, 58}, {305, 9, 91},  {300, 9, 91}, {206, 6, 91}, {200, 6, 91},
        {173, 5, 91},  {140, 4, 124}, {107, 3, 157}, {74, 2, 190}, {41, 1, 355}, {40, 1, 355},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.outerWidth);
        const ButtonPlacement placement = PlaceToolbarButtons(c.outerWidth, 10, 33, 33);
        ASSERT_EQ(placement.cells.size(), 10u);
        for (int i = 0; i < 10; ++i) {
            EXPECT_EQ(placement.cells[i].left, 33 * (i % c.perRow)) << "button " << i + 1;
            EXPECT_EQ(placement.cells[i].top, 33 * (i / c.perRow)) << "button " << i + 1;
        }
        EXPECT_EQ(placement.outerHeight, c.outerHeight);
    }
}

// Narrower than one button, even the first one starts a new row.
TEST(PlaceToolbarButtons, AWidthBelowOneButtonPutsEveryButtonOnARowOfItsOwn)
{
    const ButtonPlacement placement = PlaceToolbarButtons(20, 10, 33, 33);
    EXPECT_EQ(placement.cells.front().top, 33);
    EXPECT_EQ(placement.cells.back().top, 330);
    EXPECT_EQ(placement.outerHeight, 330 + 66 - 8);
}

TEST(ToolbarSettledSize, IsWhereTheRunsStopWithAndWithoutAMinimumWidth)
{
    struct Case {
        int outerWidth;
        int minimum;
        int width;
        int height;
    };
    const Case cases[] = {
        {328, 0, 338, 58},
        {200, 0, 206, 91},
        {206, 0, 206, 91},
        {2000, 0, 668, 58},
        {640, 0, 668, 58},
        {639, 0, 635, 58},
        {130, 0, 140, 124},
        {100, 0, 107, 157},
        {70, 0, 74, 190},
        {50, 0, 41, 355},
        {30, 0, 41, 355},
        {0, 0, 41, 355},
        // A window system that keeps widths below 116: 107 is refused, and
        // three buttons fit in a row of 116.
        {100, 116, 116, 157},
        {41, 116, 116, 157},
        {116, 116, 116, 157},
        {130, 116, 140, 124},
        {200, 116, 206, 91},
        {2000, 116, 668, 58},
    };
    for (const Case &c : cases) {
        const ToolbarSize settled = ToolbarSettledSize(c.outerWidth, c.minimum, 10, 33, 33);
        EXPECT_EQ(settled.width, c.width) << c.outerWidth << " with minimum " << c.minimum;
        EXPECT_EQ(settled.height, c.height) << c.outerWidth << " with minimum " << c.minimum;
    }
}

// The edge dragged moves to the settled size, the opposite one stays put.
TEST(SnapDraggedFrame, MovesTheDraggedEdgesToTheSettledSize)
{
    struct Case {
        const char *edges;
        bool left;
        bool top;
        ToolbarFrame frame;
        int minimum;
        ToolbarFrame snapped;
    };
    const Case cases[] = {
        {"bottom right", false, false, {100, 50, 300, 90}, 0, {100, 50, 306, 141}},
        {"left", true, false, {100, 50, 300, 90}, 0, {94, 50, 300, 141}},
        {"top", false, true, {100, 50, 300, 90}, 0, {100, -1, 306, 90}},
        {"top left", true, true, {100, 50, 300, 90}, 0, {94, -1, 300, 90}},
        // Narrower than the minimum: the minimum's width and its rows.
        {"left, to the minimum", true, false, {250, 10, 300, 30}, 116, {184, 10, 300, 167}},
        {"right, past the widest", false, false, {0, 0, 2000, 58}, 0, {0, 0, 668, 58}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.edges);
        const ToolbarFrame snapped = SnapDraggedFrame(c.frame, c.left, c.top, c.minimum);
        EXPECT_EQ(snapped.left, c.snapped.left);
        EXPECT_EQ(snapped.top, c.snapped.top);
        EXPECT_EQ(snapped.right, c.snapped.right);
        EXPECT_EQ(snapped.bottom, c.snapped.bottom);
    }
}

TEST(SizeRequest, DoesNotRepeatARequestTheWindowSystemRefused)
{
    SizeRequest request;
    EXPECT_FALSE(request.ShouldAsk(41, 41, false)); // nothing to ask
    EXPECT_TRUE(request.ShouldAsk(60, 41, false));
    // The window system kept 60: asking again would never end.
    EXPECT_FALSE(request.ShouldAsk(60, 41, true));
    EXPECT_FALSE(request.ShouldAsk(60, 41, true));
    // A new size from the user asks again, refused before or not.
    EXPECT_TRUE(request.ShouldAsk(60, 41, false));
    EXPECT_TRUE(request.ShouldAsk(100, 107, false));
    // Kept, but not in answer to this request: the user moved the other edge.
    EXPECT_TRUE(request.ShouldAsk(100, 74, true));
}
