// vornview: opens the viewer, records the demo scene and runs the message
// loop until the window is closed.
//   vornview [--library PATH]
#include "demo_scene.h"
#include "library_loader.h"

#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char **argv)
{
    std::string libraryPath;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--library") == 0 && i + 1 < argc) {
            libraryPath = argv[++i];
        } else {
            std::fprintf(stderr, "usage: vornview [--library PATH]\n");
            return 2;
        }
    }

    VornLibrary vorn;
    std::string error;
    if (!LoadVornLibrary(libraryPath, vorn, error)) {
        std::fprintf(stderr, "vornview: %s\n", error.c_str());
        return 1;
    }

    vorn.OpenGLViewport(0);
    const char *description = nullptr;
    if (vorn.VornGetError(&description) != VORN_NO_ERROR) {
        std::fprintf(stderr, "vornview: cannot open the viewer: %s\n", description);
        return 1;
    }
    RecordDemoScene(vorn);
    vorn.RefreshView();
    vorn.VornRunMessageLoop();
    return 0;
}
