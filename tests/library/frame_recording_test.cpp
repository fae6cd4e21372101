// Frames and recordings on real Mesa: a paint, an expose or a resize while a
// display list is open puts nothing into it and comes back once the list is
// closed; the host's list base neither hides the objects nor is lost.
#include "host_support.h"
#include "identity_matrices.h"
#include "x11_windows.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace hosttest;

namespace {

const char *const kTitle = "VORN OpenGL Viewer";
const Rgb kRed = {255, 0, 0};
const Rgb kBlue = {0, 0, 255};
const Rgb kYellow = {255, 255, 0};
const Rgb kGreen = {0, 255, 0};

// The host's own drawing inside an object: an unlit yellow quad over the
// client area's top-left quarter, with matrices of its own that it leaves
// as it found them.
void DrawTopLeftQuad()
{
    glDisable(GL_LIGHTING);
    glColor3ub(255, 255, 0);
    const gltest::IdentityMatrices identity;
    gltest::TopLeftQuarterQuad();
}

GLint Integer(GLenum name)
{
    GLint value = -1;
    glGetIntegerv(name, &value);
    return value;
}

// Shows a frame on the given background and waits until the window has it.
bool ShowBackground(uint32_t r, uint32_t g, uint32_t b, const Rgb &shown, int x, int y)
{
    SetBackground(r, g, b);
    RefreshView();
    return PumpUntil([&] { return Near(WindowPixel(kTitle, x, y), shown); });
}

} // namespace

TEST(FrameRecording, APaintAnExposeAndAResizeDuringRecordingWaitForTheListToClose)
{
    struct Case {
        const char *opener;
        std::function<void()> open;
        std::function<void()> close;
    } cases[] = {
        {"StartObject in GL_COMPILE",
         [] {
             SetDrawMode(GL_COMPILE);
             StartObject(1);
         },
         [] { EndObject(); }},
        {"StartObject in GL_COMPILE_AND_EXECUTE",
         [] {
             SetDrawMode(GL_COMPILE_AND_EXECUTE);
             StartObject(1);
         },
         [] { EndObject(); }},
        // The library cannot see the host's own glEndList: the host's next
        // RefreshView brings the held paint and projection.
        {"the host's own glNewList", [] { glNewList(1, GL_COMPILE); },
         [] {
             glEndList();
             RefreshView();
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.opener);
        OpenViewerAndWait();
        ASSERT_TRUE(ShowBackground(0, 0, 250, kBlue, 300, 250));

        c.open();
        DrawTopLeftQuad();
        // A paint asked for, a resize and an expose, all while recording.
        SetBackground(250, 0, 0);
        RefreshView();
        ResizeWindow(kTitle, 400, 300);
        ExposeWindow(kTitle);
        ASSERT_TRUE(PumpUntil([] {
            const Geometry g = WindowGeometry(kTitle);
            return g.width == 400 && g.height == 300;
        }));
        // The resize and the expose have been handled, and the paint asked for.
        ASSERT_TRUE(PumpThroughWindowEvents(kTitle));
        EXPECT_EQ(Integer(GL_LIST_INDEX), 1) << "still recording";
        EXPECT_FALSE(Near(WindowPixel(kTitle, 300, 250), kRed)) << "no frame shown meanwhile";

        c.close();
        // The next frame: the new background, the object, the new size.
        ASSERT_TRUE(PumpUntil([] { return Near(WindowPixel(kTitle, 300, 250), kRed); }));
        EXPECT_TRUE(Near(WindowPixel(kTitle, 100, 75), kYellow));
        GLint viewport[4] = {0, 0, 0, 0};
        glGetIntegerv(GL_VIEWPORT, viewport);
        EXPECT_EQ(viewport[2], 400);
        EXPECT_EQ(viewport[3], 300);

        // The object replayed alone holds only what the host recorded: no
        // clear, no replay of other lists, no projection.
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glMatrixMode(GL_MODELVIEW);
        glClearColor(0.0f, 1.0f, 0.0f, 0.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glCallList(1);
        glFinish();
        EXPECT_TRUE(Near(PixelAt(300, 250), kGreen));
        EXPECT_TRUE(Near(PixelAt(100, 75), kYellow));
        GLdouble projection[16];
        glGetDoublev(GL_PROJECTION_MATRIX, projection);
        for (int i = 0; i < 16; ++i)
            EXPECT_EQ(projection[i], i % 5 == 0 ? 1.0 : 0.0) << "projection element " << i;
        EXPECT_EQ(Integer(GL_MATRIX_MODE), GL_MODELVIEW);
        CloseViewerQuietly();
    }
}

TEST(FrameRecording, TheHostsListBaseNeitherHidesTheObjectsNorIsLost)
{
    struct Case {
        const char *how;
        std::function<void()> record;
        GLint baseAfterwards;
    } cases[] = {
        {"glListBase with the context current",
         [] {
             StartObject(1);
             DrawTopLeftQuad();
             EndObject();
             glListBase(500);
         },
         500},
        // Text-label code sets the base inside its object; the objects after
        // it are still called by their own names. The base the object sets
        // carries over, as every state an object sets does.
        {"glListBase inside an earlier object",
         [] {
             SetDrawMode(GL_COMPILE);
             StartObject(1);
             glListBase(500);
             EndObject();
             StartObject(2);
             DrawTopLeftQuad();
             EndObject();
         },
         500},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.how);
        OpenViewerAndWait();
        c.record();
        for (const auto &background : {kRed, kBlue}) {
            ASSERT_TRUE(ShowBackground(background[0] == 255 ? 250 : 0, 0,
                                       background[2] == 255 ? 250 : 0, background, 500, 400));
            EXPECT_TRUE(Near(WindowPixel(kTitle, 100, 75), kYellow)) << "the object is drawn";
            EXPECT_EQ(Integer(GL_LIST_BASE), c.baseAfterwards) << "the host's base after a frame";
        }
        glListBase(0);
        CloseViewerQuietly();
    }
}

TEST(FrameRecording, TheFrameAfterAResizeFitsTheWindowWhateverGlRanBeforeIt)
{
    // GL between the last frame and the resize can make a software driver
    // keep buffers of the old size for the next frame.
    struct Case {
        const char *before;
        std::function<void()> run;
    } cases[] = {
        {"nothing", [] {}},
        {"the host reading pixels back", [] { PixelAt(1, 1); }},
        {"an object recorded in GL_COMPILE_AND_EXECUTE",
         [] {
             StartObject(2);
             DrawTopLeftQuad();
             EndObject();
         }},
    };
    struct Size {
        int width, height;
    } sizes[] = {{400, 300}, {700, 560}};
    for (const Case &c : cases) {
        for (const Size &size : sizes) {
            SCOPED_TRACE(std::string(c.before) + ", " + std::to_string(size.width) + "x" +
                         std::to_string(size.height));
            OpenViewerAndWait();
            StartObject(1);
            DrawTopLeftQuad();
            EndObject();
            ASSERT_TRUE(ShowBackground(250, 0, 0, kRed, 500, 400));
            c.run();
            ResizeWindow(kTitle, size.width, size.height);
            // The quad covers the top-left quarter of the new client area.
            EXPECT_TRUE(PumpUntil([&] {
                return Near(WindowPixel(kTitle, size.width / 4, size.height / 4), kYellow) &&
                       Near(WindowPixel(kTitle, size.width / 4, size.height * 3 / 4), kRed) &&
                       Near(WindowPixel(kTitle, size.width * 3 / 4, size.height / 4), kRed) &&
                       Near(WindowPixel(kTitle, size.width - 3, size.height - 3), kRed);
            }));
            CloseViewerQuietly();
        }
    }
}
