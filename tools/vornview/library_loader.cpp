// dlopen and dlsym of every export.
#include "library_loader.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>

namespace {

// Takes the folder from the /proc/self/exe link, so the result doesn't depend on the working
// directory: /opt/v/vornview gives /opt/v.
std::string ExecutableFolder()
{
    char path[4096];
    // readlink writes no terminating zero, so one byte of the buffer is held back for it.
    ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0)
        return ".";
    path[n] = '\0';
    std::string full(path);
    return full.substr(0, full.find_last_of('/'));
}

} // namespace

bool LoadVornLibrary(const std::string &explicitPath, VornLibrary &library, std::string &error)
{
    std::string path = explicitPath;
    if (path.empty()) {
        const char *fromEnvironment = std::getenv("VORNVIEWER_LIBRARY");
        // A variable that is set but empty counts as unset.
        path = fromEnvironment != nullptr && *fromEnvironment != '\0'
                   ? fromEnvironment
                   : ExecutableFolder() + "/libvornviewer.so.1";
    }
    void *handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        error = dlerror();
        return false;
    }
// The field name doubles as the symbol name. Binding stops at the first export not found, so after
// a false return the later fields are still unbound and must not be called.
#define VORN_BIND_POINTER(name)                                                                    \
    library.name = reinterpret_cast<decltype(library.name)>(dlsym(handle, #name));                 \
    if (library.name == nullptr) {                                                                 \
        error = path + " has no export " #name;                                                    \
        return false;                                                                              \
    }
    VORN_EXPORTS(VORN_BIND_POINTER)
#undef VORN_BIND_POINTER
    return true;
}
