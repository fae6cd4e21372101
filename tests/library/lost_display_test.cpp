// A display that breaks while the library checks it, before Qt connects:
// the library reports it and the host lives on. The display is a relay in
// front of the test's X server that passes everything through until the
// library's first round trip after connecting, and then hangs up, as a
// server that dies at that moment would.
#include "host_support.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

using namespace hosttest;

namespace {

constexpr uint8_t GetInputFocus = 43; // the round trip of XSync

int Listen(const std::string &path)
{
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    unlink(path.c_str());
    if (bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 ||
        listen(fd, 4) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

int Connect(const std::string &path)
{
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    if (connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

uint16_t Little16(const std::vector<uint8_t> &b, std::size_t at)
{
    return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}

// Relays one client to the real server; returns when either side hangs up
// or the client asks for its first GetInputFocus.
void Relay(int client, int server)
{
    std::vector<uint8_t> pending; // client bytes not yet parsed
    bool setUp = false;
    for (;;) {
        pollfd fds[2] = {{client, POLLIN, 0}, {server, POLLIN, 0}};
        if (poll(fds, 2, 10000) <= 0)
            return;
        uint8_t buffer[65536];
        if (fds[1].revents != 0) {
            const ssize_t n = read(server, buffer, sizeof buffer);
            if (n <= 0 || write(client, buffer, static_cast<size_t>(n)) != n)
                return;
        }
        if (fds[0].revents == 0)
            continue;
        const ssize_t n = read(client, buffer, sizeof buffer);
        if (n <= 0)
            return;
        pending.insert(pending.end(), buffer, buffer + n);
        // Xlib speaks little-endian here ('l'): the set-up block first,
        // then requests of 4-byte units, length in bytes 2-3.
        std::size_t used = 0;
        for (;;) {
            if (!setUp) {
                if (pending.size() < 12)
                    break;
                const auto pad = [](std::size_t v) { return (v + 3) / 4 * 4; };
                const std::size_t size = 12 + pad(Little16(pending, 6)) + pad(Little16(pending, 8));
                if (pending.size() < size)
                    break;
                used = size;
                setUp = true;
                continue;
            }
            if (pending.size() - used < 4)
                break;
            if (pending[used] == GetInputFocus)
                return; // hang up instead of answering
            const std::size_t size = 4u * Little16(pending, used + 2);
            if (size == 0 || pending.size() - used < size)
                break;
            used += size;
        }
        if (write(server, pending.data(), used) != static_cast<ssize_t>(used))
            return;
        pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(used));
    }
}

} // namespace

TEST(LostDisplay, ABreakWhileTheLibraryChecksTheDisplayIsAPlatformErrorAndTheHostLives)
{
    const char *display = std::getenv("DISPLAY");
    ASSERT_TRUE(display != nullptr && display[0] == ':') << "needs a local display";
    const std::string real = display;
    const std::string serverPath = "/tmp/.X11-unix/X" + real.substr(1, real.find('.') - 1);

    // A free display number for the relay.
    int number = 600 + getpid() % 300;
    while (access(("/tmp/.X11-unix/X" + std::to_string(number)).c_str(), F_OK) == 0)
        ++number;
    const std::string relayPath = "/tmp/.X11-unix/X" + std::to_string(number);
    const int listener = Listen(relayPath);
    ASSERT_GE(listener, 0) << relayPath;

    std::atomic<bool> relayed{false};
    std::thread relay([&] {
        pollfd fd = {listener, POLLIN, 0};
        if (poll(&fd, 1, 20000) != 1)
            return;
        const int client = accept(listener, nullptr, nullptr);
        const int server = Connect(serverPath);
        if (client >= 0 && server >= 0) {
            relayed = true;
            Relay(client, server);
        }
        if (client >= 0)
            close(client);
        if (server >= 0)
            close(server);
    });

    setenv("DISPLAY", (":" + std::to_string(number)).c_str(), 1);
    OpenGLViewport(0); // Xlib would end the process here if it were let
    relay.join();
    close(listener);
    unlink(relayPath.c_str());
    setenv("DISPLAY", real.c_str(), 1);

    EXPECT_TRUE(relayed);
    auto errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].code, VORN_PLATFORM_ERROR);
    EXPECT_EQ(errors[0].description, "the connection to the X display broke");

    // The display the host has is still there for the library.
    OpenViewerAndWait();
    EXPECT_TRUE(TakeErrors().empty());
    EXPECT_TRUE(Near(PixelAt(5, 5), {130, 130, 130}));
    CloseViewerQuietly();
}
