// Closes the viewer window of another process as its user would (the
// window manager's WM_DELETE_WINDOW), once it has shown up.
//   close_window PID
#include "host_support.h"

#include <chrono>
#include <cstdlib>
#include <thread>

int main(int argc, char **argv)
{
    if (argc != 2)
        return 2;
    const int owner = std::atoi(argv[1]);
    for (int waited = 0; waited < 20000; waited += 50) {
        if (hosttest::WindowGeometry("VORN OpenGL Viewer", owner).width > 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(300)); // a frame or two first
            return hosttest::SendUserClose("VORN OpenGL Viewer", owner) > 0 ? 0 : 1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return 1;
}
