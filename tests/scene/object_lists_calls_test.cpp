// The object-list commands against the GL recorder: exactly these calls,
// in this order, because their edge behaviour is OpenGL's for them.
#include "gl_recorder.h"
#include "scene/object_lists.h"
#include "scene/scene_settings.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

using gltest::Call;
using gltest::Recorded;

namespace {

// Runs each object-list command against a recorder standing in for OpenGL and compares the
// recorded calls, arguments and order included. Commands share vorn::SceneSettings: StartObject
// stores the current name there, and EndObject, which takes no argument, uses it. SetUp therefore
// clears the recorder and rewrites the scene defaults before each test, so a draw mode or name
// left by one test cannot reach the next.
class ObjectListCalls : public ::testing::Test {
  protected:
    void SetUp() override
    {
        Recorded().Reset();
        vorn::WriteSceneDefaults();
    }
};

} // namespace

TEST_F(ObjectListCalls, StartObjectLoadsTheNameThenOpensTheListInTheDrawMode)
{
    struct Case {
        // Negative ids sign-extend to 32 bits before becoming unsigned list names: -32768 gives
        // 4294967296 - 32768 = 4294934528.
        int16_t id;
        double name;
    } cases[] = {{5, 5}, {30001, 30001}, {-1, 4294967295.0}, {-32768, 4294934528.0}, {0, 0}};
    for (const Case &c : cases) {
        Recorded().Reset();
        vorn::StartObject(c.id);
        const std::vector<Call> expected = {{"glLoadName", {c.name}},
                                            {"glNewList", {c.name, GL_COMPILE_AND_EXECUTE}}};
        EXPECT_EQ(Recorded().calls, expected) << "id " << c.id;
        EXPECT_EQ(static_cast<uint32_t>(vorn::SceneSettings.CurrentObjectName), c.name);
    }
}

TEST_F(ObjectListCalls, StartObjectPassesAnInvalidDrawModeUnchanged)
{
    vorn::SceneSettings.DrawMode = 0x1234;
    vorn::StartObject(7);
    // Index 1, because glLoadName comes first.
    EXPECT_EQ(Recorded().calls[1], (Call{"glNewList", {7, 0x1234}}));
    EXPECT_EQ(vorn::SceneSettings.CurrentObjectName, 7);
}

TEST_F(ObjectListCalls, EndObjectClosesTheListThenTouchesTheNameStack)
{
    vorn::StartObject(-2);
    // Drops StartObject's own two calls, leaving only those of EndObject.
    Recorded().Reset();
    vorn::EndObject();
    const std::vector<Call> expected = {
        {"glEndList", {}}, {"glPushName", {4294967294.0}}, {"glPopName", {}}};
    EXPECT_EQ(Recorded().calls, expected);
}

TEST_F(ObjectListCalls, DeleteClearAndQueryUseTheFullListName)
{
    vorn::DeleteObject(0xFFFFFFFFu);
    vorn::ClearAllObjects();
    // The recorder's glIsList answer is set by hand, so both outcomes are covered without real
    // lists.
    Recorded().isListResult = GL_FALSE;
    EXPECT_FALSE(vorn::GetObjectUsed(30001));
    Recorded().isListResult = GL_TRUE;
    EXPECT_TRUE(vorn::GetObjectUsed(7));
    const std::vector<Call> expected = {{"glDeleteLists", {4294967295.0, 1}},
                                        {"glDeleteLists", {1, 30000}},
                                        {"glIsList", {30001}},
                                        {"glIsList", {7}}};
    EXPECT_EQ(Recorded().calls, expected);
}

TEST_F(ObjectListCalls, AFreshContextGetsLightZeroThenTheReservedNames)
{
    vorn::InitContextDefaults();
    const std::vector<Call> expected = {{"glLightfv", {GL_LIGHT0, GL_POSITION, 1, 1, 1, 0}},
                                        {"glGenLists", {30000}}};
    EXPECT_EQ(Recorded().calls, expected);
}
