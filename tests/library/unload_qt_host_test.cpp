// A Qt host that loads the library with dlopen, opens and closes a viewer,
// unloads the library, and goes on using Qt: pumping events, reading the
// application's arguments, and ending normally (which runs Qt's shutdown).
// Usage: unload_qt_host_test LIBRARY [own-application]
// With "own-application" the host makes its QApplication first; otherwise
// the library makes it.
#include <QApplication>
#include <QStringList>

#include <dlfcn.h>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

template <typename Fn> Fn Symbol(void *library, const char *name)
{
    void *symbol = dlsym(library, name);
    if (symbol == nullptr)
        std::fprintf(stderr, "no %s: %s\n", name, dlerror());
    return reinterpret_cast<Fn>(symbol);
}

void Pump()
{
    for (int i = 0; i < 20; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2)
        return 2;
    const bool ownApplication = argc > 2 && std::strcmp(argv[2], "own-application") == 0;
    int appArgc = 1;
    std::unique_ptr<QApplication> app;
    if (ownApplication)
        app = std::make_unique<QApplication>(appArgc, argv);

    void *library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        std::fprintf(stderr, "dlopen: %s\n", dlerror());
        return 1;
    }
    auto open = Symbol<void (*)(int32_t)>(library, "OpenGLViewport");
    auto close = Symbol<void (*)()>(library, "CloseGLViewPort");
    auto error = Symbol<int (*)(const char **)>(library, "VornGetError");
    if (open == nullptr || close == nullptr || error == nullptr)
        return 1;
    open(0);
    Pump();
    close();
    Pump();
    const char *text = nullptr;
    if (error(&text) != 0) {
        std::fprintf(stderr, "error: %s\n", text);
        return 1;
    }
    if (dlclose(library) != 0) {
        std::fprintf(stderr, "dlclose: %s\n", dlerror());
        return 1;
    }

    Pump();
    if (QCoreApplication::instance() == nullptr) {
        std::fprintf(stderr, "no application\n");
        return 1;
    }
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 1 || arguments[0].isEmpty()) {
        std::fprintf(stderr, "arguments: %s\n", qPrintable(arguments.join(' ')));
        return 1;
    }
    return 0;
}
