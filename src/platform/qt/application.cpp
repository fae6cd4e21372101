// The lazily made application. A plain C or Python host has no Qt
// application; we make one from static arguments and keep it for the life
// of the process, restoring the host's C locale that Qt's start-up changes.
#include "platform/qt/application.h"

#include "platform/failure.h"
#include "platform/qt/display_probe.h"
#include "platform/qt/platform_choice.h"
#include "platform/qt/wayland_probe.h"
#include "vornviewer.h"

#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QThread>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <unistd.h>
#include <vector>

namespace vorn::platform {
namespace {

std::vector<LibraryWindowToken *> g_openWindows;
// The application the library's windows live in, while it exists.
QCoreApplication *g_joined = nullptr;
bool g_joinedIsOurs = false;
bool g_hostApplicationEnded = false;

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

bool WaylandPluginInstalled()
{
    // Where Qt looks for its plugins: QT_PLUGIN_PATH's folders and its own.
    // (QCoreApplication::libraryPaths would do, but asked before the
    // application exists it keeps a list without the program's folder.)
    QStringList folders =
        qEnvironmentVariable("QT_PLUGIN_PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    folders << QLibraryInfo::path(QLibraryInfo::PluginsPath);
    for (const QString &folder : folders)
        for (const char *plugin : {"libqwayland-egl.so", "libqwayland-generic.so"})
            if (QFileInfo::exists(folder + QStringLiteral("/platforms/") + QLatin1String(plugin)))
                return true;
    return false;
}

// The display connections are asked for first: Qt aborts the process when
// its platform plugin cannot connect. An X11 probe stays connected until Qt
// has its own connection: an X server that loses its last client resets,
// and Qt's connection would then fail after all.
struct ChosenPlatform {
    std::string argument;
    std::unique_ptr<DisplayProbe> x11Probe;
};

ChosenPlatform ChoosePlatform()
{
    PlatformEnvironment environment;
    environment.qpaPlatform = std::getenv("QT_QPA_PLATFORM");
    environment.waylandDisplay = std::getenv("WAYLAND_DISPLAY");
    environment.sessionType = std::getenv("XDG_SESSION_TYPE");
    // Asked for, never guessed: without the request no display stays an
    // error, so a host that lost its DISPLAY hears of it.
    environment.headless = HeadlessRequested();
    environment.waylandPluginInstalled = WaylandPluginInstalled();
    for (const PlatformCandidate &candidate : PlatformCandidates(environment)) {
        ChosenPlatform chosen{candidate.argument, nullptr};
        switch (candidate.system) {
        case WindowSystem::Other:
            return chosen;
        case WindowSystem::Wayland:
            if (WaylandDisplayAnswers())
                return chosen;
            break;
        case WindowSystem::X11:
            chosen.x11Probe = std::make_unique<DisplayProbe>(std::nothrow);
            if (chosen.x11Probe->Connected())
                return chosen;
            break;
        }
    }
    throw Failure(VORN_PLATFORM_ERROR, "cannot connect to a display: neither WAYLAND_DISPLAY nor "
                                       "DISPLAY names one that answers");
}

QApplication *CreateApplication()
{
    ChosenPlatform platform = ChoosePlatform();

    // Widgets must draw with the raster engine so the viewer's context stays
    // current through dialogs and menus. Qt reads this only from the
    // environment, so where a host set it, it goes before Qt reads it;
    // where it is not set (the usual case) nothing is written.
    if (qEnvironmentVariableIsSet("QT_WIDGETS_RHI"))
        qunsetenv("QT_WIDGETS_RHI");

    // The platform goes in as an argument, which Qt prefers to
    // QT_QPA_PLATFORM: the host's environment, and every child it starts,
    // stay as the host made them. Qt keeps argc and argv for the
    // application's life and takes the options it reads out of them.
    static std::string name = HostProgramName();
    static std::string platformOption = "-platform";
    static std::string platformName;
    static char *argv[4] = {};
    static int argc = 0;
    platformName = platform.argument;
    argc = 0;
    argv[argc++] = name.data();
    if (!platformName.empty()) {
        argv[argc++] = platformOption.data();
        argv[argc++] = platformName.data();
    }
    argv[argc] = nullptr;

    std::string hostLocale = std::setlocale(LC_ALL, nullptr);
    auto *app = new QApplication(argc, argv);
    std::setlocale(LC_ALL, hostLocale.c_str());
    QGuiApplication::setQuitOnLastWindowClosed(false);
    return app;
}

void DestroyLibraryWindows()
{
    // Each window's destructor takes its token off the list.
    while (!g_openWindows.empty())
        delete &g_openWindows.back()->Window();
}

// A post routine runs first thing in the application's destructor, while
// all of Qt's windowing still works. QObject::destroyed of the application,
// or the destruction of a child of it, comes only after Qt has torn down
// the widgets' native windows and cleared the application instance; and
// aboutToQuit never comes for an application that is simply deleted.
void ApplicationEnding()
{
    DestroyLibraryWindows();
    g_hostApplicationEnded = !g_joinedIsOurs;
    g_joined = nullptr;
}

void Join(QApplication *app, bool ours)
{
    if (g_joined == app)
        return;
    g_joined = app;
    g_joinedIsOurs = ours;
    g_hostApplicationEnded = false;
    // Called once and then forgotten by Qt: registered for each application.
    qAddPostRoutine(ApplicationEnding);
}

} // namespace

bool HeadlessRequested()
{
    const char *value = std::getenv("VORNVIEWER_HEADLESS");
    return value != nullptr && std::string(value) == "1";
}

bool NoUserCanClose()
{
    return HeadlessRequested();
}

QApplication *EnsureApplication()
{
    if (QCoreApplication::instance() == nullptr) {
        if (g_hostApplicationEnded)
            throw Failure(VORN_PLATFORM_ERROR,
                          "the host's Qt application has ended; no window can be opened until "
                          "the host makes a new QApplication");
        QApplication *app = CreateApplication();
        Join(app, true);
        return app;
    }
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    if (app == nullptr)
        throw Failure(VORN_PLATFORM_ERROR, "the host's Qt application is not a QApplication");
    Join(app, false);
    return app;
}

bool IsGuiThread()
{
    QCoreApplication *app = QCoreApplication::instance();
    return app == nullptr || QThread::currentThread() == app->thread();
}

bool FormsCanShow()
{
    return qobject_cast<QApplication *>(QCoreApplication::instance()) != nullptr;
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
    if (QCoreApplication::instance() == nullptr || OpenLibraryWindowCount() == 0)
        return;
    RefuseWithoutUser();
    // Entered from a handler, the loop ends once the last window's close is
    // decided, though its destruction waits for that handler to return.
    while (OpenLibraryWindowCount() > 0) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

LibraryWindowToken::LibraryWindowToken(QObject &window) : m_window(window)
{
    g_openWindows.push_back(this);
}
LibraryWindowToken::~LibraryWindowToken()
{
    g_openWindows.erase(std::find(g_openWindows.begin(), g_openWindows.end(), this));
}

int OpenLibraryWindowCount()
{
    return static_cast<int>(
        std::count_if(g_openWindows.begin(), g_openWindows.end(),
                      [](const LibraryWindowToken *t) { return !t->Closed(); }));
}

} // namespace vorn::platform
