// A fuzzer of the C interface: random calls of every export with random
// arguments (narrow slots at their edges, short and NULL arrays, odd save
// paths), mixed with what a window manager and a user do to the windows
// (WM_DELETE_WINDOW to the current viewer or to every window, resizes,
// exposes, saves right after a close without pumping). With "headless" it
// runs with VORNVIEWER_HEADLESS=1 and no display, where VornDialog and the
// message loop are called too. With "timers" the host also has a timer
// (a GLib source, as a GTK or Qt host's timer is) that makes one of the
// same calls each time it fires: inside the library's paints, its loops
// and its dialogs, wherever they dispatch. Not a test: CTest does not run it.
//
//   export_fuzz CALLS [SEED] [headless] [timers]
//
// It ends with exit status 0 after printing how often each call ran and
// each error code came. A crash or a sanitizer report ends the process; a
// call that has not returned after a minute is reported as a stall (exit
// status 3). A successful save must have left its file (exit status 4).
#include "host_support.h"
#include "x11_windows.h"

#include <glib.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

using namespace hosttest;
namespace fs = std::filesystem;

namespace {

// Drives the library from one main thread: a table of weighted operations is built once, then each
// turn draws one operation, runs it with arguments it makes up itself, and collects the errors it
// caused. Every random choice comes from one generator, so the seed and the mode together fix the
// sequence of draws. A second thread never calls the library; it watches two atomics that the main
// loop sets around each operation, and ends the process when they stop moving. The order in main
// matters: mode and environment first, then the table, which depends on the mode, then the loop
// and an orderly shutdown.
const char *const kViewerTitle = "VORN OpenGL Viewer";
const char *const kToolbarTitle = "Nalvo Report Utilites";

// Used by the main thread alone, hence no lock. C++ leaves the evaluation order of function
// arguments open, so a seed replays the same arguments with the same build, not necessarily with
// another compiler.
std::mt19937_64 g_random;
bool g_headless = false;
fs::path g_folder;
// Number of finished operations. While operation i runs (counted from 0) it holds i, which is the
// number a stall report prints.
std::atomic<uint64_t> g_progress{0};
// Stores the pointer, not the text, so it may be given only strings that live as long as the
// process, such as the literals in the operation table.
std::atomic<const char *> g_running{""};

uint64_t Below(uint64_t n)
{
    // n must not be 0. The result lies in 0..n-1; the bias of the modulo is negligible for a
    // 64-bit generator and such small n.
    return g_random() % n;
}

bool OneIn(uint64_t n)
{
    return Below(n) == 0;
}

int32_t AnyInt()
{
    // Several values change when cut to 16 bits: 65541 becomes 5, 65535 becomes -1, and 0x10000
    // and -65536 become 0.
    static const int32_t edges[] = {0,
                                    1,
                                    -1,
                                    2,
                                    3,
                                    4,
                                    7,
                                    16,
                                    100,
                                    30000,
                                    30001,
                                    32767,
                                    -32768,
                                    65535,
                                    65541,
                                    -65536,
                                    0x10000,
                                    std::numeric_limits<int32_t>::max(),
                                    std::numeric_limits<int32_t>::min()};
    // One draw in three is any 32-bit pattern, the other two come from the table.
    if (OneIn(3))
        return static_cast<int32_t>(g_random());
    return edges[Below(std::size(edges))];
}

// A count that a primitive turns into work: mostly small, now and then at
// the edges of its 16 bits (with the other counts kept small then).
int32_t Count(bool &large)
{
    // The caller passes one flag to all counts of a call. The first edge value sets it, and the
    // later counts then stay small, so two huge counts are never multiplied.
    if (!large && OneIn(50)) {
        large = true;
        // In 16 bits 65536 + 3 is 3 and 0x7FFF0002 is 2, so a callee that forgets to narrow would
        // see a huge count where a small one is meant.
        static const int32_t edges[] = {32767, -32768, 65536 + 3, -1, 0x7FFF0002};
        return edges[Below(std::size(edges))];
    }
    // Gives -4..35, so zero and negative counts turn up regularly as well. The cast comes before
    // the subtraction because Below is unsigned.
    return static_cast<int32_t>(Below(40)) - 4;
}

double AnyDouble()
{
    // Infinities, NaN, the smallest denormal and magnitudes that overflow when squared; a quarter
    // of all draws come from here.
    static const double edges[] = {0.0,
                                   1.0,
                                   -1.0,
                                   0.5,
                                   1e-300,
                                   1e300,
                                   -1e300,
                                   std::numeric_limits<double>::infinity(),
                                   -std::numeric_limits<double>::infinity(),
                                   std::numeric_limits<double>::quiet_NaN(),
                                   std::numeric_limits<double>::denorm_min()};
    if (OneIn(4))
        return edges[Below(std::size(edges))];
    return std::uniform_real_distribution<double>(-3000.0, 3000.0)(g_random);
}

uint32_t AnyMode()
{
    // Half of the entries are the named modes, the rest are other values.
    static const uint32_t modes[] = {VORN_POINT, VORN_LINE, VORN_FILL, 0, 0xFFFFFFFFu, 0x1B03};
    return modes[Below(std::size(modes))];
}

uint32_t AnyOrientation()
{
    // Four times in five this is the named constant or the value right after it, otherwise 32
    // random bits.
    return OneIn(5) ? static_cast<uint32_t>(g_random()) : VORN_GLU_OUTSIDE + Below(2);
}

uint32_t AnyStyle()
{
    return OneIn(5) ? static_cast<uint32_t>(g_random()) : VORN_GLU_POINT + Below(4);
}

// Points for a call that reads needed of them: exactly enough, one short,
// none (NULL), or more; returns the highest index passed.
int32_t Points(std::vector<VornPoint3D> &points, int64_t needed, const VornPoint3D *&address)
{
    // The cap of 65536 points bounds the memory of a mesh: 32767 rows of 35 columns would need
    // 1146845 points but get 65536, and the returned index of 65535 tells the callee so.
    const int64_t wanted = std::max<int64_t>(0, std::min<int64_t>(needed, 1 << 16));
    int64_t held = wanted;
    // Five cases in eight keep the exact size. For needed = 5 that is 5 points and index 4; one
    // short is 4 points and index 3.
    switch (Below(8)) {
    case 0:
        held = wanted - 1;
        break;
    case 1:
        held = wanted + static_cast<int64_t>(Below(5));
        break;
    case 2:
        // With a NULL array the index is -1..8 and so may claim points that are not there.
        address = nullptr;
        return static_cast<int32_t>(Below(10)) - 1;
    default:
        break;
    }
    // At least one element is kept, so the address is not NULL even when no point is needed. It
    // also keeps a held of -1 (one short of zero) from becoming a gigantic size.
    points.resize(static_cast<std::size_t>(std::max<int64_t>(held, 1)));
    for (VornPoint3D &p : points)
        p = {AnyDouble(), AnyDouble(), AnyDouble()};
    // The address points into the caller's vector, which must stay alive and unresized until the
    // call has returned.
    address = points.data();
    return static_cast<int32_t>(held - 1);
}

std::string SavePath()
{
    // Two names are not valid UTF-8: one has stray bytes, the other breaks off inside a three-byte
    // sequence. The missing folder is never created by this program.
    static const char *const names[] = {
        "frame.bmp", "frame.png",           "frame.PNG",        "frame", "no such folder/frame.bmp",
        "folder",    "bad\xFF\xFE\x80.bmp", "trunc\xE2\x82.png"};
    return (g_folder / names[Below(std::size(names))]).string();
}

// A call that reads Count points: a random count and an array for it.
void PointRun(const std::function<void(int32_t, const VornPoint3D *, int32_t)> &call)
{
    bool large = false;
    const int32_t count = Count(large);
    std::vector<VornPoint3D> points;
    const VornPoint3D *address = nullptr;
    // The array is sized for the low 16 bits taken as signed: a count of 65539 gets 3 points and
    // index 2, and -32768 is treated as needing none.
    const int32_t high =
        Points(points, static_cast<int16_t>(static_cast<uint16_t>(count)), address);
    // The count goes out at its full 32 bits; narrowing it is left to the callee, which is what is
    // being exercised.
    call(count, address, high);
}

// One row of the table. The name is also the key of the statistics and the text of a stall report;
// the weight is relative to the sum of all weights.
struct Op {
    const char *name;
    unsigned weight;
    std::function<void()> run;
};

std::map<std::string, uint64_t> g_calls;
std::map<int, uint64_t> g_errors;

// Runs after every operation, so that errors are not carried over into the next one.
void TakeAndCountErrors()
{
    for (const Error &e : TakeErrors())
        ++g_errors[e.code];
}

void Save()
{
    // One save in twenty passes NULL and one the empty string; neither is checked for a file.
    const int choice = static_cast<int>(Below(20));
    if (choice == 0) {
        VornSaveFrame(nullptr);
    } else if (choice == 1) {
        VornSaveFrame("");
    } else {
        const std::string path = SavePath();
        // Without this, a file left by an earlier save to the same name would pass the check
        // below.
        fs::remove(path);
        VornSaveFrame(path.c_str());
        // The main loop has taken all earlier errors by now, so these belong to this save. They
        // are counted here because the loop will not see them again.
        const std::vector<Error> errors = TakeErrors();
        for (const Error &e : errors)
            ++g_errors[e.code];
        std::error_code ignored;
        // The size is asked for only once the path is known to be a regular file, as this form of
        // file_size throws for a missing one. An empty file counts as no file.
        if (errors.empty() && !(fs::is_regular_file(path, ignored) && fs::file_size(path) > 0)) {
            std::fprintf(stderr, "export_fuzz: a save reported no error and left no file %s\n",
                         path.c_str());
            std::exit(4);
        }
    }
}

void UserClosesEverythingAndRunsTheLoop()
{
    // The closes must be on their way before the loop starts: this thread is then inside the loop
    // and could not send them any more. If a window missed its close, the watchdog would end the
    // run.
    SendUserClose(kViewerTitle);
    SendUserClose(kToolbarTitle);
    // Time for Qt's reader to take the closes off its connection.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    VornRunMessageLoop();
}

std::vector<Op> Ops()
{
    // The weights add up to 600 with a display and 593 headless, so RefreshView and
    // VornProcessMessages each take about a tenth of the calls. Openers, closers and
    // ClearAllObjects are rare, so that state can build up between them.
    std::vector<Op> ops = {
        {"OpenGLViewport", 3, [] { OpenGLViewport(AnyInt()); }},
        {"RefreshView", 60, [] { RefreshView(); }},
        {"CloseGLViewPort", 4, [] { CloseGLViewPort(); }},
        {"VornSaveFrame", 4, Save},
        {"VornProcessMessages", 60, [] { VornProcessMessages(); }},
        {"SetViewAngle", 20, [] { SetViewAngle(AnyDouble()); }},
        {"SetStationPoint", 20, [] { SetStationPoint(AnyDouble(), AnyDouble(), AnyDouble()); }},
        {"SetViewPoint", 20, [] { SetViewPoint(AnyDouble(), AnyDouble(), AnyDouble()); }},
        {"SetDrawMode", 10,
         [] {
             SetDrawMode(OneIn(4) ? static_cast<uint32_t>(AnyInt())
                                  : VORN_COMPILE + static_cast<uint32_t>(Below(2)));
         }},
        {"SetBackground", 20,
         [] {
             // The slots are unsigned, so negative edges arrive as large values, -1 as 0xFFFFFFFF.
             SetBackground(static_cast<uint32_t>(AnyInt()), static_cast<uint32_t>(AnyInt()),
                           static_cast<uint32_t>(AnyInt()));
         }},
        {"StartObject", 40,
         [] { StartObject(OneIn(2) ? static_cast<int32_t>(Below(40)) : AnyInt()); }},
        {"EndObject", 40, [] { EndObject(); }},
        {"DeleteObject", 10, [] { DeleteObject(static_cast<uint32_t>(AnyInt())); }},
        {"GetObjectUsed", 20, [] { GetObjectUsed(static_cast<uint32_t>(AnyInt())); }},
        {"ClearAllObjects", 2, [] { ClearAllObjects(); }},
        {"DrawMaterial", 30, [] { DrawMaterial(AnyInt(), AnyInt(), AnyInt()); }},
        {"DrawFace3", 30,
         [] {
             VornFace3 f{};
             for (VornPoint3D &p : f.P)
                 p = {AnyDouble(), AnyDouble(), AnyDouble()};
             DrawFace3(AnyDouble(), AnyDouble(), AnyDouble(), f, AnyMode());
         }},
        {"DrawFace4", 30,
         [] {
             VornFace4 f{};
             for (VornPoint3D &p : f.P)
                 p = {AnyDouble(), AnyDouble(), AnyDouble()};
             DrawFace4(AnyDouble(), AnyDouble(), AnyDouble(), f, AnyMode());
         }},
        {"DrawPolygon", 20,
         [] {
             PointRun([](int32_t count, const VornPoint3D *points, int32_t high) {
                 DrawPolygon(count, AnyMode(), points, high);
             });
         }},
        {"DrawQuadStrip", 20,
         [] {
             PointRun([](int32_t count, const VornPoint3D *points, int32_t high) {
                 DrawQuadStrip(count, AnyMode(), points, high);
             });
         }},
        {"DrawPolyLine", 20, [] { PointRun(DrawPolyLine); }},
        {"DrawQuadMesh", 20,
         [] {
             bool large = false;
             const int32_t rows = Count(large), columns = Count(large);
             const int16_t r = static_cast<int16_t>(static_cast<uint16_t>(rows));
             const int16_t c = static_cast<int16_t>(static_cast<uint16_t>(columns));
             // Fewer than two rows or no column needs no points; 3 rows of 4 columns need 12, with
             // index 11.
             const int64_t needed = r > 1 && c > 0 ? int64_t(r) * c : 0;
             std::vector<VornPoint3D> points;
             const VornPoint3D *address = nullptr;
             const int32_t high = Points(points, needed, address);
             // Half the time this matches the mesh, otherwise it is unrelated to both the mesh and
             // the array.
             const int32_t limit = OneIn(2) ? static_cast<int32_t>(needed) : AnyInt();
             DrawQuadMesh(rows, columns, limit, AnyMode(), address, high);
         }},
        {"DrawLineTest", 20,
         [] {
             bool large = false;
             const int32_t count = Count(large);
             const int16_t n = static_cast<int16_t>(static_cast<uint16_t>(count));
             // The call is given two values more than its count: 5 means 7 doubles and index 6.
             const int64_t needed = n > 0 ? int64_t(n) + 2 : 0;
             std::vector<double> values(static_cast<std::size_t>(std::max<int64_t>(needed, 1)));
             for (double &v : values)
                 v = AnyDouble();
             // Once in six the index is one lower than needed although the array is full size. The
             // NULL below keeps its index, so it can claim values that are not there.
             int32_t high = static_cast<int32_t>(needed) - 1 - (OneIn(6) ? 1 : 0);
             DrawLineTest(count, OneIn(8) ? nullptr : values.data(), high);
         }},
        {"DrawSphere", 15,
         [] {
             // The two counts may be evaluated in either order, but never interleaved, so
             // whichever comes first can take the edge value and the other stays small. The
             // cylinder and the disks rely on the same.
             bool large = false;
             DrawSphere(AnyDouble(), AnyDouble(), AnyDouble(), AnyDouble(), AnyDouble(),
                        AnyDouble(), AnyDouble(), AnyDouble(), Count(large), Count(large),
                        AnyOrientation(), AnyStyle());
         }},
        {"DrawCylinder", 15,
         [] {
             bool large = false;
             DrawCylinder(AnyDouble(), AnyDouble(), AnyDouble(), AnyDouble(), AnyDouble(),
                          AnyDouble(), AnyDouble(), AnyDouble(), AnyDouble(), AnyDouble(),
                          Count(large), Count(large), AnyOrientation(), AnyStyle());
         }},
        {"DrawDisk", 15,
         [] {
             bool large = false;
             DrawDisk(AnyDouble(), AnyDouble(), AnyDouble(), AnyDouble(), AnyDouble(), AnyDouble(),
                      AnyDouble(), AnyDouble(), AnyDouble(), Count(large), Count(large),
                      AnyOrientation(), AnyStyle());
         }},
        {"DrawPartialDisk", 15,
         [] {
             bool large = false;
             DrawPartialDisk(AnyDouble(), AnyDouble(), AnyDouble(), AnyDouble(), AnyDouble(),
                             AnyDouble(), AnyDouble(), AnyDouble(), AnyDouble(), Count(large),
                             Count(large), AnyDouble(), AnyDouble(), AnyOrientation(), AnyStyle());
         }},
        {"VornToolbarOne", 2, [] { VornToolbarOne(AnyInt()); }},
        {"VornCloseToolbarOne", 2, [] { VornCloseToolbarOne(); }},
        {"VornGetVersion", 2,
         [] {
             int major = 0, minor = 0, patch = 0;
             VornGetVersion(OneIn(2) ? &major : nullptr, &minor, OneIn(2) ? &patch : nullptr);
         }},
    };
    if (g_headless) {
        // Refused at once there; with a display they would wait for a user.
        ops.push_back({"VornDialog", 2, [] { VornDialog(); }});
        ops.push_back({"VornRunMessageLoop", 2, [] { VornRunMessageLoop(); }});
    } else {
        // With no current viewer the handle is 0 and the operation does nothing, yet it still
        // counts as a run.
        ops.push_back({"user closes the current viewer", 3, [] {
                           if (const unsigned long w = CurrentViewerWindow())
                               SendUserCloseTo(w);
                       }});
        ops.push_back({"user closes every viewer", 1, [] { SendUserClose(kViewerTitle); }});
        ops.push_back({"user closes every toolbar", 1, [] { SendUserClose(kToolbarTitle); }});
        // Sizes run from 1x1 to 900x700; the 1 is added because X11 refuses a window of zero width
        // or height.
        ops.push_back({"user resizes the current viewer", 3, [] {
                           if (const unsigned long w = CurrentViewerWindow())
                               ResizeWindowTo(w, 1 + static_cast<int>(Below(900)),
                                              1 + static_cast<int>(Below(700)));
                       }});
        ops.push_back({"window system exposes the viewers", 2, [] { ExposeWindow(kViewerTitle); }});
        ops.push_back(
            {"user closes everything, VornRunMessageLoop", 1, UserClosesEverythingAndRunsTheLoop});
    }
    return ops;
}

// The host's timer: one random call each time it fires, never while one of
// its own calls runs (a timer handler is not re-entered by its own loop).
const std::vector<Op> *g_timerOps = nullptr;
unsigned g_timerTotal = 0;
bool g_inTimer = false;

gboolean HostTimer(gpointer)
{
    if (g_inTimer)
        return G_SOURCE_CONTINUE;
    g_inTimer = true;
    uint64_t pick = Below(g_timerTotal);
    for (const Op &op : *g_timerOps) {
        if (pick < op.weight) {
            op.run();
            ++g_calls["timer: " + std::string(op.name)];
            break;
        }
        pick -= op.weight;
    }
    g_inTimer = false;
    return G_SOURCE_CONTINUE;
}

// Runs on its own thread and reads nothing of the main thread's state but the two atomics, so a
// stuck main thread cannot block it.
void Watchdog()
{
    uint64_t seen = g_progress.load();
    auto since = std::chrono::steady_clock::now();
    for (;;) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        const uint64_t now = g_progress.load();
        // Any progress since the last look restarts the minute, so the limit applies to a single
        // operation, not to the run. Looking once a second makes a report come a second or so
        // late.
        if (now != seen) {
            seen = now;
            since = std::chrono::steady_clock::now();
        } else if (std::chrono::steady_clock::now() - since > std::chrono::seconds(60)) {
            std::fprintf(stderr, "export_fuzz: STALL: call %llu (%s) has not returned in 60 s\n",
                         static_cast<unsigned long long>(now), g_running.load());
            std::fflush(stderr);
            // Leaves without running exit handlers or static destructors, which could hang or
            // collide with the main thread still inside its call.
            _exit(3);
        }
    }
}

// Under LeakSanitizer (the sanitizer build), what remains reported of Mesa's
// and Qt's own is suppressed by name in the file beside this one, each with
// its reason; anything else leaked ends the run with a failure.
extern "C" __attribute__((visibility("default"))) const char *__lsan_default_options()
{
    return "suppressions=" VORN_LSAN_SUPPRESSIONS;
}

void CheckDescription(int code, const char *description)
{
    // Relies on the valid codes lying in one range between these two constants. A code outside it,
    // or a missing text, ends the run with exit status 5.
    if (code < VORN_NOTHING_OPEN || code > VORN_FILE_ERROR || description == nullptr) {
        std::fprintf(stderr, "export_fuzz: a reported error with code %d\n", code);
        std::exit(5);
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: export_fuzz CALLS [SEED] [headless] [timers]\n");
        return 2;
    }
    const uint64_t calls = std::strtoull(argv[1], nullptr, 10);
    const uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    bool timers = false;
    for (int i = 3; i < argc; ++i) {
        g_headless = g_headless || std::string(argv[i]) == "headless";
        timers = timers || std::string(argv[i]) == "timers";
    }
    if (g_headless) {
        setenv("VORNVIEWER_HEADLESS", "1", 1);
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
    }
    g_random.seed(seed);
    g_folder = fs::temp_directory_path() / ("vorn-fuzz-" + std::to_string(getpid()));
    fs::create_directories(g_folder / "folder");
    VornSetErrorCallback(
        [](int code, const char *description) { CheckDescription(code, description); });

    const std::vector<Op> ops = Ops();
    unsigned total = 0;
    for (const Op &op : ops)
        total += op.weight;
    std::thread(Watchdog).detach();
    guint timer = 0;
    if (timers) {
        g_timerOps = &ops;
        g_timerTotal = total;
        timer = g_timeout_add(1, HostTimer, nullptr);
    }

    const auto start = std::chrono::steady_clock::now();
    for (uint64_t i = 0; i < calls; ++i) {
        uint64_t pick = Below(total);
        const Op *op = &ops.front();
        for (const Op &candidate : ops) {
            if (pick < candidate.weight) {
                op = &candidate;
                break;
            }
            pick -= candidate.weight;
        }
        g_running = op->name;
        op->run();
        ++g_calls[op->name];
        TakeAndCountErrors();
        g_progress = i + 1;
        if ((i + 1) % 50000 == 0)
            std::fprintf(stderr, "export_fuzz: %llu calls\n",
                         static_cast<unsigned long long>(i + 1));
    }

    // The end of a session: the host closes what it can reach, the user the
    // rest, and the loop returns.
    g_running = "closing down";
    if (timer != 0)
        g_source_remove(timer);
    CloseGLViewPort();
    VornCloseToolbarOne();
    if (!g_headless)
        UserClosesEverythingAndRunsTheLoop();
    VornProcessMessages();
    TakeAndCountErrors();
    fs::remove_all(g_folder);

    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("export_fuzz: seed %llu, %s%s, %llu calls in %.0f s\n",
                static_cast<unsigned long long>(seed), g_headless ? "headless" : "windowed",
                timers ? " with host timers" : "", static_cast<unsigned long long>(calls), seconds);
    for (const auto &[name, count] : g_calls)
        std::printf("  %-45s %llu\n", name.c_str(), static_cast<unsigned long long>(count));
    for (const auto &[code, count] : g_errors)
        std::printf("  error %d: %llu\n", code, static_cast<unsigned long long>(count));
    return 0;
}
