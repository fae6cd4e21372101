// Objects on real Mesa: what is recorded, replaced, deleted and drawn, read
// back from the screen. Each object here paints the whole window in one
// colour, issued directly in GL while the object is open, as a host may.
#include "host_support.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

using namespace hosttest;

namespace {

// What the centre pixel shows when no replayed object covers it, so matching it proves a recording
// was deleted, never kept or never drawn.
const Rgb kBackground = {130, 130, 130};

// The draw mode in force at StartObject decides whether the fill also reaches the screen while it
// is recorded.
void Record(int32_t id, int r, int g, int b)
{
    StartObject(id);
    FillViewport(r, g, b);
    EndObject();
}

// Asks for a new frame and pumps messages until the centre pixel matches; false means the colour
// never came.
bool FrameShows(const Rgb &colour)
{
    RefreshView();
    return PumpUntil([&] { return Near(PixelAt(320, 250), colour); });
}

// Each test has a viewer of its own, so objects and draw modes set by one do not reach the next.
class ObjectLists : public ::testing::Test {
  protected:
    void SetUp() override { OpenViewerAndWait(); }
    void TearDown() override { CloseViewerQuietly(); }
};

} // namespace

TEST_F(ObjectLists, Id30000IsDrawnAnd30001NeverIs)
{
    Record(30001, 255, 0, 0);
    EXPECT_TRUE(FrameShows(kBackground));
    EXPECT_EQ(GetObjectUsed(30001), 1);
    Record(30000, 0, 255, 0);
    EXPECT_TRUE(FrameShows({0, 255, 0}));
}

TEST_F(ObjectLists, HigherIdsDrawLaterAndRecordingAgainReplaces)
{
    // Recorded highest id first: replay in recording order would end in red, not blue.
    Record(9, 0, 0, 255);
    Record(3, 255, 0, 0);
    EXPECT_TRUE(FrameShows({0, 0, 255})) << "9 is replayed after 3";
    Record(9, 0, 255, 0);
    EXPECT_TRUE(FrameShows({0, 255, 0})) << "the second recording of 9 replaces the first";
}

TEST_F(ObjectLists, OnlyTheLow16BitsOfTheIdCount)
{
    // 65541 is 0x10005, whose low 16 bits are 5, so the object is drawn and deleted as 5.
    Record(65536 + 5, 255, 255, 0);
    EXPECT_TRUE(FrameShows({255, 255, 0}));
    DeleteObject(5);
    EXPECT_EQ(GetObjectUsed(5), 0);
    EXPECT_TRUE(FrameShows(kBackground));

    Record(32768, 255, 0, 0); // sign-extends to the list name 2^32 - 32768
    EXPECT_EQ(GetObjectUsed(0xFFFF8000u), 1);
    // The query takes the full 32-bit name, so 32768 does not find the list stored under
    // 0xFFFF8000.
    EXPECT_EQ(GetObjectUsed(32768), 0);
    Record(-2, 255, 0, 0);
    EXPECT_EQ(GetObjectUsed(0xFFFFFFFEu), 1);
    DeleteObject(0xFFFFFFFEu);
    EXPECT_EQ(GetObjectUsed(0xFFFFFFFEu), 0);
    // The list from 32768 still exists here, so the background shows that it is skipped, not
    // missing.
    EXPECT_TRUE(FrameShows(kBackground)) << "negative ids are never drawn";
}

TEST_F(ObjectLists, ADeletedIdReportsUnusedUntilRecordedAgain)
{
    DeleteObject(5);
    EXPECT_EQ(GetObjectUsed(5), 0);
    // An empty recording is enough, because glEndList defines the list even when it holds no
    // commands.
    StartObject(5);
    EndObject();
    EXPECT_EQ(GetObjectUsed(5), 1);
}

TEST_F(ObjectLists, ClearAllObjectsEmptiesTheReservedRangeOnly)
{
    Record(17, 255, 0, 0);
    Record(30001, 0, 255, 0);
    ClearAllObjects();
    // ASSERT stops at the first id still in use instead of reporting up to 30000 failures.
    for (uint32_t id = 1; id <= 30000; ++id)
        ASSERT_EQ(GetObjectUsed(id), 0) << id;
    EXPECT_EQ(GetObjectUsed(30001), 1);
    EXPECT_TRUE(FrameShows(kBackground));
}

TEST_F(ObjectLists, IdZeroRecordsNothingAndItsCommandsRunAtOnce)
{
    StartObject(0);
    FillViewport(255, 0, 0);
    // Read before any refresh, so the red can only come from the fill itself.
    EXPECT_TRUE(Near(PixelAt(320, 250), {255, 0, 0})) << "executed at once";
    EndObject();
    EXPECT_EQ(GetObjectUsed(0), 0);
    EXPECT_TRUE(FrameShows(kBackground)) << "and kept nowhere";
}

TEST_F(ObjectLists, ANestedStartObjectContinuesTheOpenObject)
{
    StartObject(5);
    // OpenGL refuses glNewList while a list is open and keeps the first one open, so a single
    // EndObject ends object 5.
    StartObject(6);
    FillViewport(0, 255, 255);
    EndObject();
    EXPECT_TRUE(FrameShows({0, 255, 255}));
    DeleteObject(5);
    EXPECT_TRUE(FrameShows(kBackground)) << "the drawing went into object 5";
}

TEST_F(ObjectLists, TheCompileModesDifferOnlyInDrawingAtOnce)
{
    SetDrawMode(VORN_COMPILE);
    Record(4, 255, 0, 0);
    EXPECT_TRUE(Near(PixelAt(320, 250), kBackground)) << "GL_COMPILE only records";
    EXPECT_TRUE(FrameShows({255, 0, 0}));

    SetDrawMode(VORN_COMPILE_AND_EXECUTE);
    // Id 5 is replayed after the red object 4, so blue also wins in the refreshed frame.
    Record(5, 0, 0, 255);
    EXPECT_TRUE(Near(PixelAt(320, 250), {0, 0, 255})) << "drawn while recorded";
    EXPECT_TRUE(FrameShows({0, 0, 255}));
}

TEST_F(ObjectLists, AnInvalidDrawModeRecordsNothing)
{
    SetDrawMode(0x1234);
    // No list opens under the bad mode, so the fill runs directly and the next frame must paint
    // over it.
    Record(8, 255, 0, 0);
    SetDrawMode(VORN_COMPILE_AND_EXECUTE);
    EXPECT_TRUE(FrameShows(kBackground));
    EXPECT_TRUE(TakeErrors().empty()) << "OpenGL's refusal is not an error of ours";
}

// OpenGL's refusals stay the host's to read: EndObject looks for a lack of
// memory among the error flags and leaves the others as it found them.
TEST_F(ObjectLists, EndObjectLeavesOpenGLsErrorsForTheHost)
{
    struct Case {
        const char *what;
        void (*calls)();
        GLenum error;
    };
    // OpenGL keeps the first error until it is read: with list name 0, GL_INVALID_VALUE from
    // StartObject outlasts the GL_INVALID_OPERATION that ending an unopened list raises.
    const Case cases[] = {
        {"list name 0", [] { StartObject(0); EndObject(); }, GL_INVALID_VALUE},
        {"no object open", [] { EndObject(); }, GL_INVALID_OPERATION},
        {"an invalid draw mode",
         [] {
             SetDrawMode(0x1234);
             StartObject(8);
             // Restored so that the later cases open real lists.
             SetDrawMode(VORN_COMPILE_AND_EXECUTE);
             EndObject();
         },
         GL_INVALID_ENUM},
        {"the host's own refused command",
         [] {
             glEnable(0x1234);
             Record(9, 0, 0, 255);
         },
         GL_INVALID_ENUM},
        {"no refusal", [] { Record(10, 0, 255, 0); }, GL_NO_ERROR},
    };
    for (const Case &c : cases) {
        // Drains old flags, so that only the case's own error is read below.
        while (glGetError() != GL_NO_ERROR) {
        }
        c.calls();
        EXPECT_EQ(glGetError(), c.error) << c.what;
        // The first read cleared the flag; a second error here would be one that EndObject added.
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << c.what;
        EXPECT_TRUE(TakeErrors().empty()) << c.what;
    }
}
