// Recording into an address space too small for the object, on real Mesa
// (on Windows Wine's OpenGL, Mesa in the 32-bit host's address space once it
// is nearly full): OpenGL runs out of memory while the list is compiled;
// EndObject says so, naming the object, and leaves no object open whatever
// OpenGL made of it.
#if defined(_WIN32)
#include <windows.h>
#else
#include <sys/resource.h>
#endif

#include "host_support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

using namespace hosttest;

namespace {

#if defined(_WIN32)
// Reserves the free address space for the scope but for about 64 MB, as a
// host that has filled its 2 GB leaves it.
// Tens of bytes of list storage each: together several times what is left.
constexpr int kMaterials = 4000000;
class SmallAddressSpace {
  public:
    SmallAddressSpace()
    {
        for (;;) {
            void *chunk = VirtualAlloc(nullptr, 16u << 20, MEM_RESERVE, PAGE_NOACCESS);
            if (chunk == nullptr)
                break;
            m_chunks.push_back(chunk);
        }
        for (;;) {
            void *chunk = VirtualAlloc(nullptr, 1u << 20, MEM_RESERVE, PAGE_NOACCESS);
            if (chunk == nullptr)
                break;
            m_chunks.push_back(chunk);
        }
        for (int i = 0; i < 4 && m_chunks.size() > 1; ++i) {
            VirtualFree(m_chunks.front(), 0, MEM_RELEASE);
            m_chunks.erase(m_chunks.begin());
        }
    }
    ~SmallAddressSpace()
    {
        for (void *chunk : m_chunks)
            VirtualFree(chunk, 0, MEM_RELEASE);
    }
    SmallAddressSpace(const SmallAddressSpace &) = delete;
    SmallAddressSpace &operator=(const SmallAddressSpace &) = delete;
    bool set() const { return !m_chunks.empty(); }

  private:
    std::vector<void *> m_chunks;
};

#else

long VirtualKilobytes()
{
    long pages = 0;
    FILE *statm = std::fopen("/proc/self/statm", "r");
    if (statm == nullptr)
        return 0;
    if (std::fscanf(statm, "%ld", &pages) != 1)
        pages = 0;
    std::fclose(statm);
    return pages * 4;
}

// Lowers the process's address-space limit to what it uses now plus a
// margin, for the scope, as a 32-bit host's 2 GB would be once filled.
constexpr long kMarginKilobytes = 32 * 1024;
// Tens of bytes of list storage each: together several times the margin.
constexpr int kMaterials = 2000000;
class SmallAddressSpace {
  public:
    SmallAddressSpace()
    {
        getrlimit(RLIMIT_AS, &m_saved);
        rlimit lowered = m_saved;
        lowered.rlim_cur = static_cast<rlim_t>(VirtualKilobytes() + kMarginKilobytes) * 1024;
        m_set = setrlimit(RLIMIT_AS, &lowered) == 0;
    }
    ~SmallAddressSpace() { setrlimit(RLIMIT_AS, &m_saved); }
    bool set() const { return m_set; }

  private:
    rlimit m_saved{};
    bool m_set = false;
};

#endif

} // namespace

TEST(RecordingMemory, RunningOutOfMemoryIsReportedAtEndObjectAndClosesTheObject)
{
    OpenViewerAndWait();
    ASSERT_TRUE(TakeErrors().empty());
    {
        SmallAddressSpace small;
        ASSERT_TRUE(small.set());
        StartObject(12);
        // Materials rather than geometry: Mesa's own vertex store crashes
        // where its allocation fails, as it does in any GL program.
        for (int i = 0; i < kMaterials; ++i)
            DrawMaterial(i % 500, 0, 250);
        EndObject();
    }
    const std::vector<Error> errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].code, VORN_PLATFORM_ERROR);
    EXPECT_NE(errors[0].description.find("object 12"), std::string::npos) << errors[0].description;

    // No object is open: a new one records, and the viewer draws (it holds
    // every paint back while an object is open).
    ClearAllObjects();
    StartObject(3);
    EndObject();
    EXPECT_EQ(GetObjectUsed(3), 1);
    EXPECT_TRUE(TakeErrors().empty());
    FrameWaiter frame;
    EXPECT_TRUE(frame.ShowFrame());
    CloseGLViewPort();
    EXPECT_TRUE(TakeErrors().empty());
}
