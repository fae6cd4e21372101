// The scene settings record: all zero at load, the three fixed grey light
// colours, and exactly which fields a viewer's creation writes and with
// which values.
#include "scene/scene_settings.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstring>

using vorn::SceneSettings;
using vorn::SceneSettingsRecord;

namespace {

// Taken during static initialisation, before any test has run: the record
// as the library holds it when it is loaded.
const SceneSettingsRecord AtLoad = SceneSettings;

bool AllZeroBytes(const void *p, std::size_t n)
{
    const auto *bytes = static_cast<const unsigned char *>(p);
    for (std::size_t i = 0; i < n; ++i)
        if (bytes[i] != 0)
            return false;
    return true;
}

template <typename T> bool Zero(const T &field)
{
    return AllZeroBytes(&field, sizeof field);
}

} // namespace

TEST(SceneSettingsAtLoad, EveryFieldIsZero)
{
    const SceneSettingsRecord &s = AtLoad;
    EXPECT_TRUE(Zero(s.StationPoint));
    EXPECT_TRUE(Zero(s.ViewPoint));
    EXPECT_EQ(s.ViewAngle, 0.0);
    EXPECT_EQ(s.NearPlane, 0.0);
    EXPECT_EQ(s.FarPlane, 0.0);
    EXPECT_EQ(s.DrawMode, 0u);
    EXPECT_EQ(s.CurrentObjectName, 0);
    EXPECT_EQ(s.ViewerForm, nullptr);
    EXPECT_EQ(s.ViewerWindowHandle, nullptr);
    EXPECT_TRUE(Zero(s.LightAmbient));
    EXPECT_TRUE(Zero(s.LightVector));
    EXPECT_TRUE(Zero(s.BackgroundColor));
}

TEST(SceneSettingsAtLoad, TheThreeFixedLightColoursAreHalfGreyOpaque)
{
    for (const float *colour : {vorn::Light1Ambient, vorn::Light2Diffuse, vorn::Light3Specular}) {
        EXPECT_EQ(colour[0], 0.5f);
        EXPECT_EQ(colour[1], 0.5f);
        EXPECT_EQ(colour[2], 0.5f);
        EXPECT_EQ(colour[3], 1.0f);
    }
}

TEST(SceneSettingsDefaults, OverwriteWhatTheHostSetWithTheDesignedValues)
{
    SceneSettingsRecord &s = SceneSettings;
    // Everything a host or an editor could have changed, to values that
    // differ from every default.
    s.StationPoint = {1, 2, 3};
    s.ViewPoint = {4, 5, 6};
    s.ViewAngle = 10;
    s.NearPlane = 0.25;
    s.FarPlane = 7;
    s.DrawMode = GL_COMPILE;
    for (int i = 0; i < 4; ++i) {
        s.LightAmbient[i] = 0.125f;
        s.LightVector[i] = -3.0f;
    }
    s.BackgroundColor[0] = 1;
    s.BackgroundColor[1] = 2;
    s.BackgroundColor[2] = 3;

    vorn::WriteSceneDefaults();

    EXPECT_EQ(s.StationPoint.X, 2500.0);
    EXPECT_EQ(s.StationPoint.Y, 2500.0);
    EXPECT_EQ(s.StationPoint.Z, 1000.0);
    EXPECT_EQ(s.ViewPoint.X, 0.0);
    EXPECT_EQ(s.ViewPoint.Y, 0.0);
    EXPECT_EQ(s.ViewPoint.Z, 0.0);
    EXPECT_EQ(s.ViewAngle, 60.0);
    EXPECT_EQ(s.NearPlane, 1.0);
    EXPECT_EQ(s.FarPlane, 10000.0);
    EXPECT_EQ(s.DrawMode, static_cast<uint32_t>(GL_COMPILE_AND_EXECUTE));
    const float ambient[4] = {1, 1, 1, 1}, vector[4] = {1, 1, 1, 0};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(s.LightAmbient[i], ambient[i]) << i;
        EXPECT_EQ(s.LightVector[i], vector[i]) << i;
    }
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(s.BackgroundColor[i], 127) << i;
}

TEST(SceneSettingsDefaults, LeaveTheCurrentObjectNameAndTheViewerReferencesAlone)
{
    SceneSettingsRecord &s = SceneSettings;
    s.CurrentObjectName = -2;
    auto *form = reinterpret_cast<vorn::ViewerFormCore *>(&s);
    s.ViewerForm = form;
    s.ViewerWindowHandle = form;
    vorn::WriteSceneDefaults();
    // The current object's name is never reset; the references belong to
    // the viewer's own creation and destruction.
    EXPECT_EQ(s.CurrentObjectName, -2);
    EXPECT_EQ(s.ViewerForm, form);
    EXPECT_EQ(s.ViewerWindowHandle, form);
    s.ViewerForm = nullptr;
    s.ViewerWindowHandle = nullptr;
}
