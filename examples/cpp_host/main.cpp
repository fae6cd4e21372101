// A C++ host: a ring of spheres around a quad mesh, drawn until the user
// closes the window. With --once it shows one frame and closes again.
#include <vornviewer.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

int main(int argc, char **argv)
{
    const bool once = argc > 1 && std::strcmp(argv[1], "--once") == 0;
    int major = 0, minor = 0, patch = 0;
    VornGetVersion(&major, &minor, &patch);
    std::printf("VornViewer %d.%d.%d\n", major, minor, patch);

    OpenGLViewport(0);
    const char *text = nullptr;
    if (const int code = VornGetError(&text)) {
        std::fprintf(stderr, "no viewer (%d): %s\n", code, text);
        return 1;
    }
    SetStationPoint(60, 40, 30);

    // A 16 x 16 wave as one quad mesh.
    const int n = 16;
    std::vector<VornPoint3D> grid;
    for (int row = 0; row < n; ++row)
        for (int column = 0; column < n; ++column)
            grid.push_back({column * 2.0 - n, row * 2.0 - n,
                            2 * std::sin(row * 0.5) * std::cos(column * 0.5)});
    StartObject(1);
    DrawMaterial(100, 400, 300);
    DrawQuadMesh(n, n, n * n - 1, VORN_FILL, grid.data(), int32_t(grid.size() - 1));
    EndObject();

    StartObject(2);
    DrawMaterial(500, 0, 200);
    for (int i = 0; i < 8; ++i) {
        const double angle = i * 3.14159265358979 / 4;
        DrawSphere(20 * std::cos(angle), 20 * std::sin(angle), 4, 0, 0, 0, 1, 3, 24, 16,
                   VORN_GLU_OUTSIDE, VORN_GLU_FILL);
    }
    EndObject();
    RefreshView();

    if (once) {
        for (int i = 0; i < 10; ++i)
            VornProcessMessages();
        CloseGLViewPort();
    } else {
        VornRunMessageLoop();
    }
    return VornGetError(&text) == VORN_NO_ERROR ? 0 : 2;
}
