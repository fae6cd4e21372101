// What loading the DLL does to the loading thread: the x87 control word
// becomes 0x133F (read back as 0x137F: bit 6 is reserved and reads as 1)
// and, on x64, MXCSR masks every exception, so floating-point exceptions
// never trap; other threads keep their own.
// And unloading: once it has made a window the DLL stays loaded.
#include <windows.h>

#include "vornviewer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <thread>

#if defined(__x86_64__)
#include <xmmintrin.h>
#endif

namespace {

uint16_t ControlWord()
{
    uint16_t word = 0;
    __asm__ volatile("fnstcw %0" : "=m"(word));
    return word;
}

void LoadControlWord(uint16_t word)
{
    __asm__ volatile("fldcw %0" : : "m"(word));
}

TEST(Load, SetsTheLoadingThreadsX87ControlWord)
{
    // 53-bit significand, every exception masked: what Windows starts with.
    LoadControlWord(0x027F);
    ASSERT_EQ(ControlWord(), 0x027F);
    ASSERT_EQ(GetModuleHandleW(L"VornViewer.dll"), nullptr) << "loaded before the test";
    HMODULE library = LoadLibraryW(L"VornViewer.dll");
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(ControlWord(), 0x137F);

    // Division by zero then yields an infinity, 0/0 a NaN, and nothing traps.
    volatile long double zero = 0.0L;
    volatile long double one = 1.0L;
    EXPECT_TRUE(std::isinf(static_cast<double>(one / zero)));
    EXPECT_TRUE(std::isnan(static_cast<double>(zero / zero)));
}

#if defined(__x86_64__)
// x64 arithmetic runs on SSE: loading masks its six exceptions as well and
// leaves the host's rounding mode and flush-to-zero bit as they were.
TEST(Load, MasksTheLoadingThreadsSseExceptionsAndKeepsItsRounding)
{
    constexpr unsigned int kMasks = 0x1F80;
    constexpr unsigned int kInvalidAndZeroDivideMasks = 0x0080 | 0x0200;
    constexpr unsigned int kRoundTowardZero = 0x6000;
    constexpr unsigned int kFlushToZero = 0x8000;
    const unsigned int hostState = (kMasks & ~kInvalidAndZeroDivideMasks) | kRoundTowardZero |
                                   kFlushToZero;
    ASSERT_EQ(GetModuleHandleW(L"VornViewer.dll"), nullptr) << "loaded before the test";
    _mm_setcsr(hostState);
    ASSERT_EQ(_mm_getcsr(), hostState);
    HMODULE library = LoadLibraryW(L"VornViewer.dll");
    const unsigned int loaded = _mm_getcsr();
    volatile double zero = 0.0;
    volatile double one = 1.0;
    const double infinity = one / zero;
    const double notANumber = zero / zero;
    _mm_setcsr(kMasks);
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(loaded & ~0x3Fu, hostState | kMasks);
    EXPECT_TRUE(std::isinf(infinity));
    EXPECT_TRUE(std::isnan(notANumber));
}
#endif

uint16_t FreshThreadsControlWord()
{
    uint16_t word = 0;
    std::thread([&] { word = ControlWord(); }).join();
    return word;
}

TEST(Load, LeavesOtherThreadsAlone)
{
    const uint16_t freshBefore = FreshThreadsControlWord();
    uint16_t before = 0;
    uint16_t after = 0;
    HANDLE loaded = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    std::thread running([&] {
        LoadControlWord(0x027F);
        before = ControlWord();
        WaitForSingleObject(loaded, INFINITE);
        after = ControlWord();
    });
    HMODULE library = LoadLibraryW(L"VornViewer.dll");
    SetEvent(loaded);
    running.join();
    CloseHandle(loaded);
    ASSERT_NE(library, nullptr);
    // A thread that was running keeps its word; a thread started afterwards
    // starts as threads did before (a thread attach does nothing).
    EXPECT_EQ(before, 0x027F);
    EXPECT_EQ(after, 0x027F);
    EXPECT_EQ(FreshThreadsControlWord(), freshBefore);
}

template <typename Function> Function Export(HMODULE library, const char *name)
{
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(library, name)));
}

TEST(Unload, FreeLibraryUnloadsWhileNoWindowWasMade)
{
    HMODULE library = LoadLibraryW(L"VornViewer.dll");
    ASSERT_NE(library, nullptr);
    Export<PFN_SetBackground>(library, "SetBackground")(1, 2, 3);
    FreeLibrary(library);
    EXPECT_EQ(GetModuleHandleW(L"VornViewer.dll"), nullptr);
}

TEST(Unload, OnceAWindowWasMadeTheDllStaysLoaded)
{
    HMODULE library = LoadLibraryW(L"VornViewer.dll");
    ASSERT_NE(library, nullptr);
    Export<PFN_OpenGLViewport>(library, "OpenGLViewport")(0);
    ASSERT_EQ(Export<PFN_VornGetError>(library, "VornGetError")(nullptr), VORN_NO_ERROR);
    Export<PFN_CloseGLViewPort>(library, "CloseGLViewPort")();
    FreeLibrary(library);
    FreeLibrary(library);
    EXPECT_EQ(GetModuleHandleW(L"VornViewer.dll"), library);
    // Its window class and code are still there: a second viewer opens.
    Export<PFN_OpenGLViewport>(library, "OpenGLViewport")(0);
    EXPECT_EQ(Export<PFN_VornGetError>(library, "VornGetError")(nullptr), VORN_NO_ERROR);
    Export<PFN_CloseGLViewPort>(library, "CloseGLViewPort")();
}

} // namespace
