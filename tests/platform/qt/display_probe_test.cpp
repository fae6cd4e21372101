// The display probe against a private X server of its own, which the test
// kills under it: the broken connection is reported, the process goes on,
// and the process-wide I/O error handler is the one it was before.
#include "platform/failure.h"
#include "platform/qt/display_probe.h"
#include "vornviewer.h"

#include <gtest/gtest.h>
// After GoogleTest, whose names Xlib's macros (None, Bool) would replace.
#include <X11/Xlib.h>

#include <csignal>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

int g_othersSeen = 0;
int OthersHandler(Display *)
{
    ++g_othersSeen;
    return 0;
}

// An Xvfb of the test's own on a free display number, made current through
// DISPLAY; the display the test runs on is given back at the end.
class PrivateServer : public ::testing::Test {
  protected:
    void SetUp() override
    {
        if (const char *display = std::getenv("DISPLAY"))
            m_previousDisplay = display;
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        m_server = fork();
        if (m_server == 0) {
            close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0",
                   "64x64x24", static_cast<char *>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        char number[16] = {};
        ssize_t n = 0;
        for (ssize_t got; n < 15 && (got = read(fds[0], number + n, 1)) == 1 && number[n] != '\n';)
            n += got;
        close(fds[0]);
        ASSERT_GT(n, 0) << "Xvfb did not start";
        m_display = ":" + std::string(number, static_cast<std::size_t>(n));
        setenv("DISPLAY", m_display.c_str(), 1);
    }

    void TearDown() override
    {
        KillServer();
        if (m_previousDisplay.empty())
            unsetenv("DISPLAY");
        else
            setenv("DISPLAY", m_previousDisplay.c_str(), 1);
    }

    void KillServer()
    {
        if (m_server > 0) {
            kill(m_server, SIGKILL);
            waitpid(m_server, nullptr, 0);
            m_server = 0;
        }
    }

    pid_t m_server = 0;
    std::string m_display, m_previousDisplay;
};

} // namespace

TEST_F(PrivateServer, AServerLostUnderTheProbeIsReportedAndThePreviousHandlerStays)
{
    XSetIOErrorHandler(OthersHandler);
    g_othersSeen = 0;
    {
        vorn::platform::DisplayProbe probe;
        EXPECT_TRUE(probe.Alive());
        KillServer();
        EXPECT_FALSE(probe.Alive()); // and Xlib did not end the process
        EXPECT_FALSE(probe.Alive());
    } // closing the broken connection is quiet too
    EXPECT_EQ(g_othersSeen, 0) << "the probe's break went to another handler";
    EXPECT_EQ(XSetIOErrorHandler(nullptr), &OthersHandler);
}

TEST_F(PrivateServer, NoServerToConnectToIsAPlatformError)
{
    KillServer();
    try {
        vorn::platform::DisplayProbe probe;
        ADD_FAILURE() << "connected to a display that is gone";
    } catch (const vorn::Failure &failure) {
        EXPECT_EQ(failure.code(), VORN_PLATFORM_ERROR);
        EXPECT_STREQ(failure.what(), "cannot connect to the X display");
    }
}
