// The lazily made application. A plain C or Python host has no Qt
// application; we make one from static arguments and keep it for the life
// of the process, restoring the host's C locale that Qt's start-up changes.
#include "platform/qt/application.h"

#include "platform/failure.h"
#include "platform/qt/display_probe.h"
#include "vornviewer.h"

#include <QApplication>
#include <QThread>

#include <clocale>
#include <cstdlib>
#include <optional>
#include <string>
#include <unistd.h>

namespace vorn::platform {
namespace {

int g_openWindows = 0;

// The program's own name, so message boxes carry the host's title.
std::string HostProgramName()
{
    char path[4096];
    ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0)
        return "vornviewer";
    path[n] = '\0';
    std::string full(path);
    auto slash = full.find_last_of('/');
    return slash == std::string::npos ? full : full.substr(slash + 1);
}

// Qt aborts the process when its platform plugin cannot connect. For the X11
// platform we ask first, and keep our connection open until Qt has its own:
// an X server that loses its last client resets, and Qt's connection would
// then fail after all.
bool UsesX11()
{
    const char *platform = std::getenv("QT_QPA_PLATFORM");
    if (platform == nullptr || *platform == '\0')
        return true;
    return std::string(platform).rfind("xcb", 0) == 0;
}

QApplication *CreateApplication()
{
    // Asked for, never guessed: without the request no display stays an
    // error, so a host that lost its DISPLAY hears of it.
    if (HeadlessRequested())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::optional<DisplayProbe> probe;
    if (UsesX11())
        probe.emplace();

    // Widgets must draw with the raster engine so the viewer's context stays
    // current through dialogs and menus.
    qunsetenv("QT_WIDGETS_RHI");

    static std::string name = HostProgramName();
    static char *argv[] = {name.data(), nullptr};
    static int argc = 1;

    std::string hostLocale = std::setlocale(LC_ALL, nullptr);
    auto *app = new QApplication(argc, argv);
    std::setlocale(LC_ALL, hostLocale.c_str());
    QGuiApplication::setQuitOnLastWindowClosed(false);
    return app;
}

} // namespace

bool HeadlessRequested()
{
    const char *value = std::getenv("VORNVIEWER_HEADLESS");
    return value != nullptr && std::string(value) == "1";
}

QApplication *EnsureApplication()
{
    if (QCoreApplication::instance() == nullptr)
        return CreateApplication();
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    if (app == nullptr)
        throw Failure(VORN_PLATFORM_ERROR, "the host's Qt application is not a QApplication");
    return app;
}

bool IsGuiThread()
{
    QCoreApplication *app = QCoreApplication::instance();
    return app == nullptr || QThread::currentThread() == app->thread();
}

void ProcessMessages()
{
    if (QCoreApplication::instance() == nullptr)
        return;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    // processEvents leaves deleteLater() requests alone; closed windows
    // would never die without this.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void RunMessageLoop()
{
    if (QCoreApplication::instance() == nullptr)
        return;
    while (g_openWindows > 0) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

LibraryWindowToken::LibraryWindowToken()
{
    ++g_openWindows;
}
LibraryWindowToken::~LibraryWindowToken()
{
    --g_openWindows;
}

int OpenLibraryWindowCount()
{
    return g_openWindows;
}

} // namespace vorn::platform
