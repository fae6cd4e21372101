// A fuzzer of VornViewer.dll as a host that knows only its ordinals sees
// it: LoadLibrary, GetProcAddress(MAKEINTRESOURCEA(n)) for 1..35, and
// random calls of each with random arguments (narrow slots at their edges,
// NaN and infinite doubles, short and NULL arrays, odd save paths). A
// second thread plays the other programs and the window manager: WM_CLOSE
// sent or posted to the process's windows, the system menu's close,
// resizes, and exports called from the wrong thread. It also closes the
// windows when the main thread sits in VornRunMessageLoop or VornDialog,
// which return only then. Not a test: CTest does not run it.
//
//   dll_fuzz CALLS [SEED] [trace] [timers]    (under scripts/with-wine: wine dll_fuzz.exe)
//
// trace prints each call's number and ordinal before it runs. timers gives
// the host a thread timer (SetTimer with a procedure) that makes one random
// call each time it fires: inside the library's paints, its loops and its
// dialogs, wherever they dispatch messages.
//
// Ends with exit status 0 after printing how often each export ran, each
// error code came and what the second thread did, and the longest pump.
// A crash prints the call it happened in (exit status 2); a call that has
// not returned after two minutes is a stall (exit status 3); a save that
// reported no error and left no file ends with exit status 4. A pump still
// running after 300 ms prints where the main thread is, once.
#include <windows.h>

#include "vornviewer.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

namespace {

constexpr int Exports = 35;
FARPROC g_export[Exports + 1] = {};

template <typename Function> Function *Ordinal(int ordinal)
{
    return reinterpret_cast<Function *>(reinterpret_cast<void (*)()>(g_export[ordinal]));
}

// The call under way: its number, ordinal and start, read by the watchdog
// and the crash report.
std::atomic<uint64_t> g_callNumber{0};
std::atomic<int> g_callOrdinal{0};
std::atomic<DWORD> g_callStart{0};
std::atomic<bool> g_inCall{false};
// Set while the main thread is in a call that waits for its windows to close.
std::atomic<bool> g_waitsForClose{false};
std::atomic<bool> g_done{false};
std::atomic<bool> g_madeWindow{false};
DWORD g_mainThread = 0;

std::mt19937 g_random;

uint32_t Below(uint32_t n)
{
    return g_random() % n;
}

bool OneIn(uint32_t n)
{
    return Below(n) == 0;
}

int32_t AnyInt()
{
    static const int32_t edges[] = {0,     1,     -1,     2,       3,         4,
                                    5,     30000, 30001,  32767,   -32768,    65535,
                                    65536, 65537, -65536, 1 << 20, INT32_MAX, INT32_MIN};
    return OneIn(3) ? static_cast<int32_t>(g_random()) : edges[Below(std::size(edges))];
}

double AnyDouble()
{
    static const double edges[] = {0.0,
                                   1.0,
                                   -1.0,
                                   90.0,
                                   180.0,
                                   1e-300,
                                   1e300,
                                   -1e300,
                                   1e-45,
                                   std::numeric_limits<double>::infinity(),
                                   -std::numeric_limits<double>::infinity(),
                                   std::numeric_limits<double>::quiet_NaN()};
    if (OneIn(4))
        return edges[Below(std::size(edges))];
    return std::uniform_real_distribution<double>(-4000.0, 4000.0)(g_random);
}

// A count that becomes work (points, slices, stacks): small mostly, at the
// edges of 16 bits now and then. The work of a call stays bounded, as a
// host's drawing is: one large count at most, the others then 1 or 2.
int32_t SmallCount()
{
    return static_cast<int32_t>(Below(48)) - 4;
}

int32_t EdgeCount()
{
    static const int32_t edges[] = {32767, -32768, 65536 + 3, -1, 0x7FFF0002, 0};
    return edges[Below(std::size(edges))];
}

uint32_t AnyMode()
{
    static const uint32_t modes[] = {VORN_POINT, VORN_LINE, VORN_FILL, 0, 0x1B03, 0xFFFFFFFFu};
    return modes[Below(std::size(modes))];
}

uint32_t AnyOrientation()
{
    return OneIn(6) ? g_random() : VORN_GLU_OUTSIDE + Below(2);
}

uint32_t AnyStyle()
{
    return OneIn(6) ? g_random() : VORN_GLU_POINT + Below(4);
}

VornPoint3D AnyPoint()
{
    return {AnyDouble(), AnyDouble(), AnyDouble()};
}

// The array for a call that reads needed elements: the address and the
// highest index passed. Mostly exactly enough; sometimes one short, more
// than enough, or NULL (with any index).
template <typename T> struct Run {
    std::vector<T> items;
    const T *address = nullptr;
    int32_t high = -1;
};

template <typename T, typename Make> Run<T> ArrayFor(int64_t needed, Make make)
{
    Run<T> run;
    int64_t held = std::clamp<int64_t>(needed, 0, 70000);
    switch (Below(8)) {
    case 0:
        held -= 1;
        break;
    case 1:
        held += Below(4);
        break;
    case 2:
        run.high = static_cast<int32_t>(Below(8)) - 1;
        return run;
    default:
        break;
    }
    run.items.resize(static_cast<std::size_t>(std::max<int64_t>(held, 1)));
    for (T &item : run.items)
        item = make();
    run.address = run.items.data();
    run.high = static_cast<int32_t>(held - 1);
    return run;
}

int64_t Low16(int32_t value)
{
    return static_cast<int16_t>(static_cast<uint16_t>(value));
}

std::map<int, uint64_t> g_calls;
std::map<int, uint64_t> g_errors;
std::mutex g_errorsLock;
std::atomic<uint64_t> g_closesSent{0}, g_closesPosted{0}, g_systemCloses{0}, g_resizes{0},
    g_wrongThreadCalls{0}, g_waitCloses{0};
DWORD g_longestPump = 0;
std::map<int, DWORD> g_longestCall;
std::map<int, uint64_t> g_totalTime;
std::wstring g_folder;
std::string g_folderUtf8;

void VORN_CALL CountError(int code, const char *description)
{
    if (description == nullptr)
        std::abort(); // the header promises a text
    std::lock_guard<std::mutex> hold(g_errorsLock);
    ++g_errors[code];
}

uint64_t ErrorsSoFar()
{
    std::lock_guard<std::mutex> hold(g_errorsLock);
    uint64_t total = 0;
    for (const auto &[code, count] : g_errors)
        total += count;
    return total;
}

std::string SavePath()
{
    static const char *const names[] = {
        "frame.bmp",          "frame.png", "FRAME.PNG",           "frame",
        "missing\\frame.bmp", "folder",    "bad\xFF\xFE\x80.bmp", "cut\xE2\x82.png",
        "Z:\\proc\\frame.bmp"};
    const std::size_t choice = Below(std::size(names) + 2);
    if (choice == std::size(names)) // a folder far past MAX_PATH, made or not
        return g_folderUtf8 + "\\" + std::string(200, 'l') + (OneIn(2) ? "\\" : "x\\") +
               std::string(120, 'm') + ".bmp";
    if (choice == std::size(names) + 1)
        return g_folderUtf8 + "\\" + std::string(200, 'l');
    return g_folderUtf8 + "\\" + names[choice];
}

void Save()
{
    auto save = Ordinal<std::remove_pointer_t<PFN_VornSaveFrame>>(35);
    switch (Below(12)) {
    case 0:
        save(nullptr);
        return;
    case 1:
        save("");
        return;
    default:
        break;
    }
    const std::string path = SavePath();
    const std::wstring wide(path.begin(), path.end()); // the check below is for ASCII names
    const bool ascii =
        std::all_of(path.begin(), path.end(), [](char c) { return (c & 0x80) == 0; });
    const std::wstring system = L"\\\\?\\" + wide;
    if (ascii)
        DeleteFileW(system.c_str());
    // Our callback counts the errors of this call.
    Ordinal<std::remove_pointer_t<PFN_VornSetErrorCallback>>(32)(CountError);
    const uint64_t before = ErrorsSoFar();
    save(path.c_str());
    if (ascii && ErrorsSoFar() == before) {
        const DWORD attributes = GetFileAttributesW(system.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
            std::printf("dll_fuzz: a save reported no error and left no file %s\n", path.c_str());
            std::fflush(stdout);
            ExitProcess(4);
        }
    }
}

// Calls export ordinal with random arguments.
void Call(int ordinal)
{
    switch (ordinal) {
    case 1:
        Ordinal<std::remove_pointer_t<PFN_VornCloseToolbarOne>>(1)();
        break;
    case 2:
        g_waitsForClose = true;
        Ordinal<std::remove_pointer_t<PFN_VornDialog>>(2)();
        g_waitsForClose = false;
        break;
    case 3:
        Ordinal<std::remove_pointer_t<PFN_VornToolbarOne>>(3)(AnyInt());
        g_madeWindow = true;
        break;
    case 4: {
        const bool large = OneIn(40);
        Ordinal<std::remove_pointer_t<PFN_DrawPartialDisk>>(4)(
            AnyDouble(), AnyDouble(), AnyDouble(), AnyDouble(), AnyDouble(), AnyDouble(),
            AnyDouble(), AnyDouble(), AnyDouble(), large ? EdgeCount() : SmallCount(),
            large ? 2 : SmallCount(), AnyDouble(), AnyDouble(), AnyOrientation(), AnyStyle());
        break;
    }
    case 5: {
        VornFace4 face;
        for (VornPoint3D &p : face.P)
            p = AnyPoint();
        Ordinal<std::remove_pointer_t<PFN_DrawFace4>>(5)(AnyDouble(), AnyDouble(), AnyDouble(),
                                                         face, AnyMode());
        break;
    }
    case 6: {
        VornFace3 face;
        for (VornPoint3D &p : face.P)
            p = AnyPoint();
        Ordinal<std::remove_pointer_t<PFN_DrawFace3>>(6)(AnyDouble(), AnyDouble(), AnyDouble(),
                                                         face, AnyMode());
        break;
    }
    case 7: {
        const bool large = OneIn(40);
        Ordinal<std::remove_pointer_t<PFN_DrawDisk>>(7)(
            AnyDouble(), AnyDouble(), AnyDouble(), AnyDouble(), AnyDouble(), AnyDouble(),
            AnyDouble(), AnyDouble(), AnyDouble(), large ? EdgeCount() : SmallCount(),
            large ? 2 : SmallCount(), AnyOrientation(), AnyStyle());
        break;
    }
    case 8: {
        const bool large = OneIn(40);
        Ordinal<std::remove_pointer_t<PFN_DrawSphere>>(8)(
            AnyDouble(), AnyDouble(), AnyDouble(), AnyDouble(), AnyDouble(), AnyDouble(),
            AnyDouble(), AnyDouble(), large ? EdgeCount() : SmallCount(), large ? 2 : SmallCount(),
            AnyOrientation(), AnyStyle());
        break;
    }
    case 9: {
        const bool large = OneIn(40);
        Ordinal<std::remove_pointer_t<PFN_DrawCylinder>>(9)(
            AnyDouble(), AnyDouble(), AnyDouble(), AnyDouble(), AnyDouble(), AnyDouble(),
            AnyDouble(), AnyDouble(), AnyDouble(), AnyDouble(), large ? 2 : SmallCount(),
            large ? EdgeCount() : SmallCount(), AnyOrientation(), AnyStyle());
        break;
    }
    case 10:
    case 17:
    case 19: {
        const int32_t count = OneIn(40) ? EdgeCount() : SmallCount();
        const Run<VornPoint3D> points = ArrayFor<VornPoint3D>(Low16(count), AnyPoint);
        if (ordinal == 10)
            Ordinal<std::remove_pointer_t<PFN_DrawPolygon>>(10)(count, AnyMode(), points.address,
                                                                points.high);
        else if (ordinal == 17)
            Ordinal<std::remove_pointer_t<PFN_DrawQuadStrip>>(17)(count, AnyMode(), points.address,
                                                                  points.high);
        else
            Ordinal<std::remove_pointer_t<PFN_DrawPolyLine>>(19)(count, points.address,
                                                                 points.high);
        break;
    }
    case 11: {
        const int32_t count = OneIn(40) ? EdgeCount() : SmallCount();
        const int64_t vertices = Low16(count);
        const Run<double> values = ArrayFor<double>(vertices > 0 ? vertices + 2 : 0, AnyDouble);
        Ordinal<std::remove_pointer_t<PFN_DrawLineTest>>(11)(count, values.address, values.high);
        break;
    }
    case 12:
        Ordinal<std::remove_pointer_t<PFN_DrawMaterial>>(12)(AnyInt(), AnyInt(), AnyInt());
        break;
    case 13:
    case 33:
        Ordinal<std::remove_pointer_t<PFN_VornDeleteObject>>(ordinal)(
            OneIn(2) ? Below(40) : static_cast<uint32_t>(AnyInt()));
        break;
    case 14:
        Ordinal<std::remove_pointer_t<PFN_ClearAllObjects>>(14)();
        break;
    case 15:
        Ordinal<std::remove_pointer_t<PFN_EndObject>>(15)();
        break;
    case 16:
        Ordinal<std::remove_pointer_t<PFN_StartObject>>(16)(OneIn(2) ? Below(40) : AnyInt());
        break;
    case 18: {
        const bool large = OneIn(40);
        const int32_t rows = large ? EdgeCount() : SmallCount();
        const int32_t columns = large ? 2 : SmallCount();
        const int64_t r = Low16(rows), c = Low16(columns);
        const Run<VornPoint3D> points = ArrayFor<VornPoint3D>(r > 1 && c > 0 ? r * c : 0, AnyPoint);
        Ordinal<std::remove_pointer_t<PFN_DrawQuadMesh>>(18)(
            rows, columns, OneIn(2) ? static_cast<int32_t>(r * c) : AnyInt(), AnyMode(),
            points.address, points.high);
        break;
    }
    case 20:
        Ordinal<std::remove_pointer_t<PFN_RefreshView>>(20)();
        break;
    case 21:
        Ordinal<std::remove_pointer_t<PFN_CloseGLViewPort>>(21)();
        break;
    case 22:
        Ordinal<std::remove_pointer_t<PFN_OpenGLViewport>>(22)(AnyInt());
        g_madeWindow = true;
        break;
    case 23:
        Ordinal<std::remove_pointer_t<PFN_SetDrawMode>>(23)(
            OneIn(4) ? static_cast<uint32_t>(AnyInt()) : VORN_COMPILE + Below(2));
        break;
    case 24:
        Ordinal<std::remove_pointer_t<PFN_SetViewAngle>>(24)(OneIn(2) ? AnyDouble()
                                                                      : 10.0 + Below(100));
        break;
    case 25:
        Ordinal<std::remove_pointer_t<PFN_SetViewPoint>>(25)(AnyDouble(), AnyDouble(), AnyDouble());
        break;
    case 26:
        Ordinal<std::remove_pointer_t<PFN_SetStationPoint>>(26)(AnyDouble(), AnyDouble(),
                                                                AnyDouble());
        break;
    case 27:
        Ordinal<std::remove_pointer_t<PFN_SetBackground>>(27)(AnyInt(), AnyInt(), AnyInt());
        break;
    case 28:
        Ordinal<std::remove_pointer_t<PFN_GetObjectUsed>>(28)(
            OneIn(2) ? Below(40) : static_cast<uint32_t>(AnyInt()));
        break;
    case 29: {
        const DWORD start = GetTickCount();
        Ordinal<std::remove_pointer_t<PFN_VornProcessMessages>>(29)();
        g_longestPump = std::max(g_longestPump, GetTickCount() - start);
        break;
    }
    case 30:
        g_waitsForClose = true;
        Ordinal<std::remove_pointer_t<PFN_VornRunMessageLoop>>(30)();
        g_waitsForClose = false;
        break;
    case 31: {
        const char *description = nullptr;
        const int code =
            Ordinal<std::remove_pointer_t<PFN_VornGetError>>(31)(OneIn(3) ? nullptr : &description);
        if (description != nullptr && std::strlen(description) > 100000)
            std::abort();
        if (code != VORN_NO_ERROR) {
            std::lock_guard<std::mutex> hold(g_errorsLock);
            ++g_errors[code];
        }
        break;
    }
    case 32:
        Ordinal<std::remove_pointer_t<PFN_VornSetErrorCallback>>(32)(OneIn(4) ? nullptr
                                                                              : CountError);
        break;
    case 34: {
        int major = -1, minor = -1, patch = -1;
        Ordinal<std::remove_pointer_t<PFN_VornGetVersion>>(34)(
            OneIn(3) ? nullptr : &major, OneIn(3) ? nullptr : &minor, OneIn(3) ? nullptr : &patch);
        break;
    }
    case 35:
        Save();
        break;
    default:
        break;
    }
}

// How often each export is picked: the pump and the recording calls most,
// the windows' openers and the calls that wait for a close least.
int PickOrdinal()
{
    struct Weight {
        int ordinal;
        unsigned weight;
    };
    static const Weight weights[] = {
        {1, 2},  {2, 1},   {3, 3},  {4, 4},  {5, 5},  {6, 5},  {7, 4},  {8, 5},  {9, 4},
        {10, 5}, {11, 5},  {12, 5}, {13, 3}, {14, 2}, {15, 8}, {16, 8}, {17, 5}, {18, 5},
        {19, 5}, {20, 10}, {21, 3}, {22, 4}, {23, 3}, {24, 3}, {25, 3}, {26, 3}, {27, 3},
        {28, 3}, {29, 20}, {30, 1}, {31, 6}, {32, 2}, {33, 3}, {34, 2}, {35, 4}};
    static const unsigned total = [] {
        unsigned sum = 0;
        for (const Weight &w : weights)
            sum += w.weight;
        return sum;
    }();
    unsigned pick = Below(total);
    for (const Weight &w : weights) {
        if (pick < w.weight)
            return w.ordinal;
        pick -= w.weight;
    }
    return 29;
}

// The host's timer: one random call each time it fires, never while one of
// its own calls runs. A wait it enters ends before the one it interrupted,
// which still waits for its close.
bool g_inTimer = false;
std::map<int, uint64_t> g_timerCalls;

void CALLBACK HostTimer(HWND, UINT, UINT_PTR, DWORD)
{
    if (g_inTimer)
        return;
    g_inTimer = true;
    const bool waiting = g_waitsForClose;
    // Not the callback's setting: a save interrupted here counts its errors
    // through the callback it set.
    int ordinal = PickOrdinal();
    while (ordinal == 32)
        ordinal = PickOrdinal();
    Call(ordinal);
    g_waitsForClose = waiting;
    ++g_timerCalls[ordinal];
    g_inTimer = false;
}

BOOL CALLBACK Collect(HWND window, LPARAM list)
{
    if (IsWindowVisible(window))
        reinterpret_cast<std::vector<HWND> *>(list)->push_back(window);
    return TRUE;
}

std::vector<HWND> MainThreadWindows()
{
    std::vector<HWND> windows;
    EnumThreadWindows(g_mainThread, Collect, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

void SendClose(HWND window)
{
    DWORD_PTR result = 0;
    SendMessageTimeoutW(window, WM_CLOSE, 0, 0, SMTO_NORMAL, 2000, &result);
    ++g_closesSent;
}

// The other programs and the window manager, until the main thread is done.
void Outside(uint32_t seed)
{
    std::mt19937 random(seed);
    while (!g_done) {
        Sleep(1 + random() % 20);
        if (g_waitsForClose) {
            // Only a close ends the loop or the dialog the main thread is in.
            Sleep(50 + random() % 200);
            for (HWND window : MainThreadWindows())
                PostMessageW(window, WM_CLOSE, 0, 0);
            ++g_waitCloses;
            continue;
        }
        const std::vector<HWND> windows = MainThreadWindows();
        const uint32_t action = random() % 100;
        if (windows.empty() || action >= 20) {
            if (action >= 97 && g_madeWindow) {
                // Exports from a thread that is not the GUI thread.
                Ordinal<std::remove_pointer_t<PFN_RefreshView>>(20)();
                Ordinal<std::remove_pointer_t<PFN_StartObject>>(16)(3);
                Ordinal<std::remove_pointer_t<PFN_VornProcessMessages>>(29)();
                g_wrongThreadCalls += 3;
            }
            continue;
        }
        HWND window = windows[random() % windows.size()];
        if (action < 6) {
            SendClose(window);
        } else if (action < 11) {
            PostMessageW(window, WM_CLOSE, 0, 0);
            ++g_closesPosted;
        } else if (action < 14) {
            PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
            ++g_systemCloses;
        } else {
            SetWindowPos(window, nullptr, 0, 0, 100 + random() % 900, 60 + random() % 700,
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_ASYNCWINDOWPOS);
            ++g_resizes;
        }
    }
}

HANDLE g_mainHandle = nullptr;
HMODULE g_library = nullptr;

// Where the main thread is: its instruction pointer and the words on its
// stack that point into the DLL (return addresses among them), as offsets
// from the DLL's base, for addr2line on the DLL.
void SampleMainThread()
{
    if (SuspendThread(g_mainHandle) == DWORD(-1))
        return;
    CONTEXT context = {};
    context.ContextFlags = CONTEXT_CONTROL;
    if (GetThreadContext(g_mainHandle, &context)) {
#if defined(_WIN64)
        const uintptr_t ip = context.Rip, sp = context.Rsp;
#else
        const uintptr_t ip = context.Eip, sp = context.Esp;
#endif
        const auto base = reinterpret_cast<uintptr_t>(g_library);
        const uintptr_t end = base + 0x1000000;
        std::printf("  ip %llx (dll+%llx) stack:", static_cast<unsigned long long>(ip),
                    static_cast<unsigned long long>(ip >= base && ip < end ? ip - base : 0));
        const auto *word = reinterpret_cast<const uintptr_t *>(sp);
        int shown = 0;
        for (int i = 0; i < 4096 && shown < 24; ++i) {
            MEMORY_BASIC_INFORMATION page = {};
            if (VirtualQuery(word + i, &page, sizeof page) == 0 || page.State != MEM_COMMIT)
                break;
            if (word[i] > base + 0x1000 && word[i] < end) {
                std::printf(" %llx", static_cast<unsigned long long>(word[i] - base));
                ++shown;
            }
        }
        std::printf("\n");
    }
    ResumeThread(g_mainHandle);
}

BOOL CALLBACK Describe(HWND window, LPARAM)
{
    // Neither call sends the window a message, so a stuck main thread
    // cannot block them.
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    std::printf("  window %p of class %ls, %s\n", static_cast<void *>(window), name,
                IsWindowVisible(window) ? "visible" : "hidden");
    return TRUE;
}

// Every top-level window of the main thread, the hidden ones too: a stalled
// loop waits for the library's windows, and a hidden one is never closed
// by the other thread.
void ReportMainThreadWindows()
{
    std::printf("  windows of the main thread:\n");
    EnumThreadWindows(g_mainThread, Describe, 0);
}

// Reports a call that has not returned after two minutes, and ends the run.
void Watchdog()
{
    bool warned = false;
    uint64_t warnedCall = 0;
    bool sampledPump = false;
    uint64_t sampledPumpCall = 0;
    while (!g_done) {
        Sleep(100);
        if (!g_inCall)
            continue;
        const DWORD running = GetTickCount() - g_callStart;
        const uint64_t number = g_callNumber;
        if (g_callOrdinal == 29 && running > 300 && (!sampledPump || sampledPumpCall != number)) {
            // A pump past a few frames: where it is, once a pump.
            std::printf("dll_fuzz: pump in call %llu still running after %lu ms\n",
                        static_cast<unsigned long long>(number), running);
            SampleMainThread();
            std::fflush(stdout);
            sampledPump = true;
            sampledPumpCall = number;
        }
        if (running > 10000 && (!warned || warnedCall != number)) {
            std::printf("dll_fuzz: call %llu (ordinal %d) still running after %lu s\n",
                        static_cast<unsigned long long>(number), g_callOrdinal.load(),
                        running / 1000);
            std::fflush(stdout);
            warned = true;
            warnedCall = number;
        }
        if (running > 10000 && running % 5000 < 100)
            SampleMainThread();
        if (running > (g_waitsForClose ? 30000u : 120000u)) {
            // No user32 call here: a main thread stuck inside the window system
            // may hold what it would wait for.
            std::printf("dll_fuzz: STALL in call %llu (ordinal %d)\n",
                        static_cast<unsigned long long>(number), g_callOrdinal.load());
            SampleMainThread();
            ReportMainThreadWindows();
            std::fflush(stdout);
            ExitProcess(3);
        }
    }
}

LONG WINAPI ReportCrash(EXCEPTION_POINTERS *exception)
{
    std::printf("dll_fuzz: CRASH %08lX at %p in call %llu (ordinal %d)\n",
                exception->ExceptionRecord->ExceptionCode,
                exception->ExceptionRecord->ExceptionAddress,
                static_cast<unsigned long long>(g_callNumber.load()), g_callOrdinal.load());
    std::fflush(stdout);
    ExitProcess(2);
    return EXCEPTION_EXECUTE_HANDLER;
}

// A folder of this run's own in the temporary folder, with a subfolder
// named "folder" (a save onto it must be refused).
void MakeFolder(uint32_t seed)
{
    wchar_t temp[MAX_PATH + 1] = {};
    GetTempPathW(MAX_PATH + 1, temp);
    g_folder = std::wstring(temp) + L"vorn-fuzz-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
               std::to_wstring(seed);
    CreateDirectoryW(g_folder.c_str(), nullptr);
    CreateDirectoryW((g_folder + L"\\folder").c_str(), nullptr);
    CreateDirectoryW((L"\\\\?\\" + g_folder + L"\\" + std::wstring(200, L'l')).c_str(), nullptr);
    g_folderUtf8.assign(g_folder.begin(), g_folder.end());
}

} // namespace

int main(int argc, char **argv)
{
    const uint64_t calls = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 10000;
    const uint32_t seed = argc > 2 ? static_cast<uint32_t>(std::strtoul(argv[2], nullptr, 10)) : 1;
    bool trace = false, timers = false;
    for (int i = 3; i < argc; ++i) {
        trace = trace || std::strcmp(argv[i], "trace") == 0;
        timers = timers || std::strcmp(argv[i], "timers") == 0;
    }
    g_random.seed(seed);
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
    SetUnhandledExceptionFilter(ReportCrash);
    g_mainThread = GetCurrentThreadId();
    MakeFolder(seed);

    DuplicateHandle(GetCurrentProcess(), GetCurrentThread(), GetCurrentProcess(), &g_mainHandle, 0,
                    FALSE, DUPLICATE_SAME_ACCESS);
    HMODULE library = LoadLibraryW(L"VornViewer.dll");
    g_library = library;
    if (library == nullptr) {
        std::printf("dll_fuzz: cannot load VornViewer.dll\n");
        return 1;
    }
    for (int ordinal = 1; ordinal <= Exports; ++ordinal) {
        g_export[ordinal] = GetProcAddress(library, MAKEINTRESOURCEA(ordinal));
        if (g_export[ordinal] == nullptr) {
            std::printf("dll_fuzz: no export at ordinal %d\n", ordinal);
            return 1;
        }
    }
    Ordinal<std::remove_pointer_t<PFN_VornSetErrorCallback>>(32)(CountError);

    std::thread watchdog(Watchdog);
    std::thread outside(Outside, seed * 7919u + 1);
    const UINT_PTR timer = timers ? SetTimer(nullptr, 0, 1, HostTimer) : 0;
    const DWORD started = GetTickCount();
    for (uint64_t n = 0; n < calls; ++n) {
        const int ordinal = PickOrdinal();
        g_callNumber = n;
        g_callOrdinal = ordinal;
        g_callStart = GetTickCount();
        g_inCall = true;
        if (trace) {
            std::printf("%llu: %d\n", static_cast<unsigned long long>(n), ordinal);
            std::fflush(stdout);
        }
        Call(ordinal);
        g_inCall = false;
        const DWORD took = GetTickCount() - g_callStart;
        DWORD &longest = g_longestCall[ordinal];
        longest = std::max(longest, took);
        g_totalTime[ordinal] += took;
        ++g_calls[ordinal];
        if ((n + 1) % 5000 == 0) {
            std::printf("dll_fuzz: %llu calls, %zu windows open\n",
                        static_cast<unsigned long long>(n + 1), MainThreadWindows().size());
            std::fflush(stdout);
        }
        // A viewer closed by another program, and the host's save before it
        // pumps: the close comes in the save's own frame.
        if (OneIn(400)) {
            const std::vector<HWND> windows = MainThreadWindows();
            if (!windows.empty())
                PostMessageW(windows.back(), WM_CLOSE, 0, 0);
            g_inCall = true;
            g_callOrdinal = 35;
            g_callStart = GetTickCount();
            Save();
            g_inCall = false;
            ++g_calls[35];
        }
    }
    if (timer != 0)
        KillTimer(nullptr, timer);
    g_done = true;
    outside.join();
    watchdog.join();

    std::printf("dll_fuzz: seed %u, %llu calls in %lu s, no crash, no stall\n", seed,
                static_cast<unsigned long long>(calls), (GetTickCount() - started) / 1000);
    std::printf("calls by ordinal (longest, total ms):");
    for (const auto &[ordinal, count] : g_calls)
        std::printf(" %d:%llu(%lu,%llu)", ordinal, static_cast<unsigned long long>(count),
                    g_longestCall[ordinal], static_cast<unsigned long long>(g_totalTime[ordinal]));
    if (timers) {
        std::printf("\nhost timer calls by ordinal:");
        for (const auto &[ordinal, count] : g_timerCalls)
            std::printf(" %d:%llu", ordinal, static_cast<unsigned long long>(count));
    }
    std::printf("\nerrors by code:");
    for (const auto &[code, count] : g_errors)
        std::printf(" %d:%llu", code, static_cast<unsigned long long>(count));
    std::printf("\nfrom outside: %llu closes sent, %llu posted, %llu system-menu closes, %llu "
                "resizes, %llu closes to end a wait, %llu wrong-thread calls\n",
                static_cast<unsigned long long>(g_closesSent.load()),
                static_cast<unsigned long long>(g_closesPosted.load()),
                static_cast<unsigned long long>(g_systemCloses.load()),
                static_cast<unsigned long long>(g_resizes.load()),
                static_cast<unsigned long long>(g_waitCloses.load()),
                static_cast<unsigned long long>(g_wrongThreadCalls.load()));
    std::printf("longest VornProcessMessages: %lu ms; windows open at the end: %zu\n",
                g_longestPump, MainThreadWindows().size());
    std::fflush(stdout);
    // The windows go with the process.
    ExitProcess(0);
}
