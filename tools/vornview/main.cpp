// vornview: opens the viewer, records the demo scene and runs the message
// loop until the window is closed; with --save, writes the scene's picture
// to a file instead (BMP, or PNG for a name ending in .png) and ends.
//   vornview [--library PATH] [--save FILE]
#include "demo_scene.h"
#include "library_loader.h"

#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char **argv)
{
    std::string libraryPath;
    const char *savePath = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--library") == 0 && i + 1 < argc) {
            libraryPath = argv[++i];
        } else if (std::strcmp(argv[i], "--save") == 0 && i + 1 < argc) {
            savePath = argv[++i];
        } else {
            std::fprintf(stderr, "usage: vornview [--library PATH] [--save FILE]\n");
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
    if (savePath != nullptr) {
        vorn.VornSaveFrame(savePath);
        const int code = vorn.VornGetError(&description);
        vorn.CloseGLViewPort();
        if (code != VORN_NO_ERROR) {
            std::fprintf(stderr, "vornview: cannot save %s: %s\n", savePath, description);
            return 1;
        }
        std::printf("%s\n", savePath);
        return 0;
    }
    vorn.RefreshView();
    vorn.VornRunMessageLoop();
    return 0;
}
