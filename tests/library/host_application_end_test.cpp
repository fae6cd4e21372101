// A Qt Widgets host whose QApplication ends while the library's windows are
// open (its scope ends). The library lets its windows go as the application
// ends, every later call returns with an error instead of touching Qt, and
// no window opens until the host makes a new application. Hosts whose
// application is not a widgets application are refused.
#include "host_support.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

using namespace hosttest;
namespace fs = std::filesystem;

namespace {

const char *const kTitle = "VORN OpenGL Viewer";

char g_name[] = "host_application_end_test";
char *g_argv[] = {g_name, nullptr};
int g_argc = 1;

// The one error a call reported; code 0 when it reported none.
Error OnlyError()
{
    const std::vector<Error> errors = TakeErrors();
    EXPECT_LE(errors.size(), 1u);
    return errors.empty() ? Error{VORN_NO_ERROR, ""} : errors[0];
}

void ExpectApplicationEnded(const char *call)
{
    const Error e = OnlyError();
    EXPECT_EQ(e.code, VORN_PLATFORM_ERROR) << call;
    EXPECT_NE(e.description.find("application has ended"), std::string::npos)
        << call << ": " << e.description;
}

} // namespace

TEST(HostApplicationEnd, TheLibraryLetsGoOfItsWindowsAndRefusesNewOnesUntilANewApplication)
{
    TakeErrors();
    {
        QApplication app(g_argc, g_argv);
        OpenViewerAndWait();
        OpenViewerAndWait(); // an older viewer, out of the host's reach
        VornToolbarOne(0);
        ASSERT_TRUE(PumpThroughPosted());
        ASSERT_TRUE(TakeErrors().empty());
    }
    EXPECT_EQ(WindowGeometry(kTitle).width, -1);
    EXPECT_EQ(WindowGeometry("Nalvo Report Utilites").width, -1);

    // Nothing is open any more: the calls that need a viewer or a toolbar
    // say so, the drawing calls do nothing, the pumps return.
    const fs::path file =
        fs::temp_directory_path() / ("vorn-app-end-" + std::to_string(getpid()) + ".bmp");
    VornSaveFrame(file.c_str());
    EXPECT_EQ(OnlyError().code, VORN_NOTHING_OPEN);
    EXPECT_FALSE(fs::exists(file));
    CloseGLViewPort();
    EXPECT_EQ(OnlyError().code, VORN_NOTHING_OPEN);
    VornCloseToolbarOne();
    EXPECT_EQ(OnlyError().code, VORN_NOTHING_OPEN);
    StartObject(1);
    DrawSphere(0, 0, 0, 0, 0, 0, 1, 800, 16, 8, VORN_GLU_OUTSIDE, VORN_GLU_FILL);
    DrawMaterial(500, 0, 0);
    EndObject();
    RefreshView();
    SetViewAngle(30);
    EXPECT_EQ(GetObjectUsed(5), 0);
    VornProcessMessages();
    VornRunMessageLoop();
    EXPECT_EQ(OnlyError().code, VORN_NO_ERROR);

    // No application of the library's own behind the host's back.
    OpenGLViewport(0);
    ExpectApplicationEnded("OpenGLViewport");
    VornToolbarOne(0);
    ExpectApplicationEnded("VornToolbarOne");
    VornDialog();
    ExpectApplicationEnded("VornDialog");
    EXPECT_EQ(QCoreApplication::instance(), nullptr);

    // A new application of the host's: the library joins it.
    QApplication again(g_argc, g_argv);
    OpenViewerAndWait();
    EXPECT_TRUE(Near(PixelAt(5, 5), {130, 130, 130}));
    EXPECT_EQ(GetObjectUsed(5), 1);
    CloseGLViewPort();
    EXPECT_TRUE(TakeErrors().empty());
}

TEST(HostApplicationEnd, AnApplicationWithoutWidgetsIsRefused)
{
    const auto refused = [](const char *kind) {
        OpenGLViewport(0);
        Error e = OnlyError();
        EXPECT_EQ(e.code, VORN_PLATFORM_ERROR) << kind;
        EXPECT_NE(e.description.find("not a QApplication"), std::string::npos) << e.description;
        VornToolbarOne(0);
        EXPECT_EQ(OnlyError().code, VORN_PLATFORM_ERROR) << kind;
        EXPECT_EQ(WindowGeometry(kTitle).width, -1) << kind;
        CloseGLViewPort();
        EXPECT_EQ(OnlyError().code, VORN_NOTHING_OPEN) << kind;
    };
    TakeErrors();
    {
        QGuiApplication app(g_argc, g_argv);
        refused("QGuiApplication");
    }
    {
        QCoreApplication app(g_argc, g_argv);
        refused("QCoreApplication");
    }
}
