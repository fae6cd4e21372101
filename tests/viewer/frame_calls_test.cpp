// One frame and one resize against the GL recorder: the fixed order of
// every call, the pending-message dispatch first, both lighting set-ups,
// no frame into an open display list, and the host's list base kept.
#include "gl_recorder.h"
#include "scene/scene_settings.h"
#include "viewer/frame.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using gltest::Call;
using gltest::Recorded;

namespace {

// Marks the dispatch in the call log so its place in the order shows, and
// changes the check mark there, as a menu command run by it would.
class RecordingHost : public vorn::FrameHost {
  public:
    // The mark the frame asks for: true selects the one-light set-up that FirstLighting lists,
    // false the three grey lights.
    bool lights = true;
    bool toggleDuringDispatch = false;
    void ProcessPendingMessages() override
    {
        // The marker goes into the same log as the GL calls, so comparing the whole log also
        // checks where the dispatch falls among them.
        Recorded().calls.push_back({"<process messages>", {}});
        if (toggleDuringDispatch)
            lights = !lights;
    }
    bool LightsChecked() const override { return lights; }
};

// The calls expected while the mark is checked: light 0 alone, white. The 0 that ends its position
// makes it directional, shining from (1, 1, 1), rather than a lamp at that point.
std::vector<Call> FirstLighting()
{
    return {{"glLightModeli", {GL_LIGHT_MODEL_TWO_SIDE, 0}},
            {"glLightModeli", {GL_LIGHT_MODEL_LOCAL_VIEWER, 0}},
            {"glEnable", {GL_LIGHTING}},
            {"glDisable", {GL_LIGHT1}},
            {"glDisable", {GL_LIGHT2}},
            {"glDisable", {GL_LIGHT3}},
            {"glEnable", {GL_LIGHT0}},
            {"glLightfv", {GL_LIGHT0, GL_AMBIENT, 1, 1, 1, 1}},
            {"glLightfv", {GL_LIGHT0, GL_POSITION, 1, 1, 1, 0}}};
}

// The recorder and the scene settings are globals that outlive a test. Both are put back before
// each one, so a test may change them without restoring anything.
class FrameCalls : public ::testing::Test {
  protected:
    void SetUp() override
    {
        Recorded().Reset();
        vorn::WriteSceneDefaults();
    }
};

} // namespace

TEST_F(FrameCalls, RenderFrameIssuesEveryStepInOrder)
{
    RecordingHost host;
    EXPECT_TRUE(vorn::RenderFrame(host));

    // 127 is the default background byte, and 127 x 0.004 = 0.508. It is narrowed to float because
    // glClearColor takes floats: the double 0.508 would not equal the recorded value.
    const float grey = static_cast<float>(127 * 0.004);
    std::vector<Call> expected = {{"<process messages>", {}},
                                  {"glGetIntegerv", {GL_LIST_INDEX}},
                                  {"glClearColor", {grey, grey, grey, 0}},
                                  {"glClear", {GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT}},
                                  {"glHint", {GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST}},
                                  {"glDisable", {GL_ALPHA_TEST}},
                                  {"glDisable", {GL_BLEND}},
                                  {"glDisable", {GL_CULL_FACE}},
                                  {"glShadeModel", {GL_SMOOTH}},
                                  {"glRenderMode", {GL_RENDER}},
                                  {"glEnable", {GL_NORMALIZE}},
                                  {"glEnable", {GL_DEPTH_TEST}},
                                  {"glMatrixMode", {GL_MODELVIEW}},
                                  {"glLoadIdentity", {}}};
    for (const Call &c : FirstLighting())
        expected.push_back(c);
    expected.push_back({"gluLookAt", {2500, 2500, 1000, 0, 0, 0, 0, 0, 1}});
    expected.push_back({"glPushMatrix", {}});
    // The base is only queried here. It is 0, so no glListBase calls surround the replay.
    expected.push_back({"glGetIntegerv", {GL_LIST_BASE}});
    expected.push_back({"glCallLists", {}}); // compared by name below
    expected.push_back({"glFlush", {}});
    expected.push_back({"glPopMatrix", {}});
    expected.push_back({"glFinish", {}});

    // Fatal on purpose: with fewer calls recorded than expected, the loop below would index past
    // the end of the log.
    ASSERT_EQ(Recorded().calls.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // The replay carries 30003 arguments, too many to spell out above; the next test checks
        // them.
        if (expected[i].name == "glCallLists")
            EXPECT_EQ(Recorded().calls[i].name, "glCallLists");
        else
            EXPECT_EQ(Recorded().calls[i], expected[i]) << "call " << i;
    }
}

TEST_F(FrameCalls, TheReplayCallsEveryNameFromZeroTo30000Ascending)
{
    vorn::DrawAllObjects();
    const std::vector<Call> lists = Recorded().Only({"glCallLists"});
    ASSERT_EQ(lists.size(), 1u);
    const std::vector<double> &args = lists[0].args;
    // The recorded arguments are the count, the type and then the names, so name n sits at index 2
    // + n and name 30000 at 30002, the last of 30003.
    ASSERT_EQ(args[0], 30001);
    ASSERT_EQ(args[1], GL_UNSIGNED_INT);
    ASSERT_EQ(args.size(), 30003u);
    for (std::size_t name = 0; name <= 30000; ++name)
        ASSERT_EQ(args[2 + name], static_cast<double>(name));
}

TEST_F(FrameCalls, WhileAListIsOpenTheFrameIssuesNothingAfterTheDispatch)
{
    // Open before the paint, or opened by a handler the dispatch ran.
    for (bool openedByTheDispatch : {false, true}) {
        // The second round needs an empty log, or the calls of the first would be compared too.
        Recorded().Reset();
        struct OpeningHost : RecordingHost {
            bool opens = false;
            void ProcessPendingMessages() override
            {
                // The marker is logged before the list opens, so the list index query that follows
                // the dispatch already meets the open list.
                RecordingHost::ProcessPendingMessages();
                if (opens)
                    Recorded().listIndex = 7;
            }
        } host;
        host.opens = openedByTheDispatch;
        // GL reports the name of the list being compiled, or 0 when none is open, so any nonzero
        // number would serve as well as 7.
        if (!openedByTheDispatch)
            Recorded().listIndex = 7;
        EXPECT_FALSE(vorn::RenderFrame(host));
        const std::vector<Call> expected = {{"<process messages>", {}},
                                            {"glGetIntegerv", {GL_LIST_INDEX}}};
        EXPECT_EQ(Recorded().calls, expected) << "opened by the dispatch: " << openedByTheDispatch;
    }
}

TEST_F(FrameCalls, AHostThatTheDispatchDestroysIsNeitherAskedNorDrawnFor)
{
    // A close delivered by the dispatch deletes the window: nothing after
    // the dispatch may read the host (its check mark) or issue GL.
    struct ClosedByTheDispatch : RecordingHost {
        // Points at the unique_ptr that holds this very object. That pointer is a local of the
        // test and so outlives the host it deletes.
        std::unique_ptr<ClosedByTheDispatch> *owner = nullptr;
        void ProcessPendingMessages() override
        {
            RecordingHost::ProcessPendingMessages();
            // Destroys this object while its own method is running, so it must come last: no
            // member may be touched after it.
            owner->reset();
        }
    };
    auto host = std::make_unique<ClosedByTheDispatch>();
    host->owner = &host;
    // Taken before the frame, because host is null afterwards and could no longer be asked. The
    // weak pointer does not keep the token alive.
    const std::weak_ptr<const void> alive = host->Liveness();
    EXPECT_FALSE(vorn::RenderFrame(*host));
    EXPECT_TRUE(alive.expired());
    // Not even the list index query appears, so the check that the host still lives comes before
    // it.
    const std::vector<Call> expected = {{"<process messages>", {}}};
    EXPECT_EQ(Recorded().calls, expected);
}

TEST_F(FrameCalls, TheReplayIgnoresTheHostsListBaseAndRestoresIt)
{
    // glCallLists adds the base to each name: with 500 in force, name 3 would run list 503. The
    // base is therefore set to 0 before the replay and back to 500 straight after it.
    struct Case {
        int hostBase;
        std::vector<std::string> names;
    } cases[] = {
        // The usual frame: one query, no base set.
        {0, {"glPushMatrix", "glGetIntegerv", "glCallLists", "glFlush", "glPopMatrix", "glFinish"}},
        {500,
         {"glPushMatrix", "glGetIntegerv", "glListBase", "glCallLists", "glListBase", "glFlush",
          "glPopMatrix", "glFinish"}},
    };
    for (const Case &c : cases) {
        Recorded().Reset();
        Recorded().listBase = c.hostBase;
        vorn::DrawAllObjects();
        EXPECT_EQ(Recorded().Names(), c.names) << "host base " << c.hostBase;
        const std::vector<Call> bases = Recorded().Only({"glListBase"});
        if (c.hostBase != 0) {
            ASSERT_EQ(bases.size(), 2u);
            EXPECT_EQ(bases[0].args, std::vector<double>{0}) << "the names 0..30000 themselves";
            EXPECT_EQ(bases[1].args, std::vector<double>{double(c.hostBase)});
        }
        EXPECT_EQ(Recorded().listBase, c.hostBase) << "left as the host had it";
    }
}

TEST_F(FrameCalls, TheSecondLightingSetUpUsesTheThreeGreyLights)
{
    vorn::SetupLighting(false);
    // Each light carries a single term at half strength. Light 0 has to be switched off
    // explicitly, since GL keeps its state between frames and the other set-up leaves it on.
    const std::vector<Call> expected = {{"glLightModeli", {GL_LIGHT_MODEL_TWO_SIDE, 0}},
                                        {"glLightModeli", {GL_LIGHT_MODEL_LOCAL_VIEWER, 0}},
                                        {"glEnable", {GL_LIGHTING}},
                                        {"glDisable", {GL_LIGHT0}},
                                        {"glEnable", {GL_LIGHT1}},
                                        {"glEnable", {GL_LIGHT2}},
                                        {"glEnable", {GL_LIGHT3}},
                                        {"glLightfv", {GL_LIGHT1, GL_AMBIENT, .5, .5, .5, 1}},
                                        {"glLightfv", {GL_LIGHT2, GL_DIFFUSE, .5, .5, .5, 1}},
                                        {"glLightfv", {GL_LIGHT3, GL_SPECULAR, .5, .5, .5, 1}}};
    EXPECT_EQ(Recorded().calls, expected);
}

TEST_F(FrameCalls, SettingsAndTheCheckMarkAreReadAfterTheDispatch)
{
    RecordingHost host;
    // The mark starts checked. A frame that read it before the dispatch would use the first set-up
    // and record two glLightfv calls, not three.
    host.toggleDuringDispatch = true;
    vorn::RenderFrame(host);
    EXPECT_EQ(Recorded().Only({"glLightfv"}).size(), 3u) << "the second set-up follows the toggle";
}

TEST_F(FrameCalls, TheBackgroundFactorIsTheDecimal0004)
{
    // The factor is not 1/255: byte 250 already gives 1.0, and 255 gives 1.02, passed on without
    // clamping.
    struct Case {
        uint8_t byte;
        float expected;
    } cases[] = {
        {0, 0.0f}, {127, static_cast<float>(0.508)}, {250, 1.0f}, {255, static_cast<float>(1.02)}};
    for (const Case &c : cases) {
        Recorded().Reset();
        vorn::SceneSettings.BackgroundColor[0] = c.byte;
        RecordingHost host;
        vorn::RenderFrame(host);
        const Call clear = Recorded().Only({"glClearColor"}).at(0);
        EXPECT_EQ(clear.args[0], c.expected) << "byte " << int(c.byte);
    }
}

TEST_F(FrameCalls, BuildProjectionUsesTheOuterSizeAndTheSettings)
{
    vorn::SceneSettings.ViewAngle = 45.5;
    vorn::SceneSettings.NearPlane = 2;
    vorn::SceneSettings.FarPlane = 500;
    // On a scaled screen the viewport spans the device pixels, the aspect
    // stays that of the logical size.
    const struct {
        // Scales of 1, 2 and 1.5, where 507 x 1.5 = 760.5 becomes 761. Only the last tells the
        // aspects apart: 972/761 is about 1.2773, while 648/507 is about 1.2781.
        int viewportWidth, viewportHeight;
    } cases[] = {{648, 507}, {1296, 1014}, {972, 761}};
    for (const auto &c : cases) {
        Recorded().calls.clear();
        vorn::BuildProjection(648, 507, c.viewportWidth, c.viewportHeight);
        // The projection matrix is still the current one at the end, so a frame has to select
        // GL_MODELVIEW itself before it loads the camera.
        const std::vector<Call> expected = {
            {"glMatrixMode", {GL_PROJECTION}},
            {"glLoadIdentity", {}},
            {"gluPerspective", {45.5, 648.0 / 507.0, 2, 500}},
            {"glViewport", {0, 0, double(c.viewportWidth), double(c.viewportHeight)}}};
        EXPECT_EQ(Recorded().calls, expected) << c.viewportWidth;
    }
}

TEST_F(FrameCalls, AZeroHeightGivesAnInfiniteAspectWithoutATrap)
{
    // The aspect has to be divided in floating point, where 648 / 0 yields infinity; an integer
    // division by zero could stop the program.
    vorn::BuildProjection(648, 0, 648, 0);
    const Call perspective = Recorded().Only({"gluPerspective"}).at(0);
    EXPECT_TRUE(std::isinf(perspective.args[1]));
}
