// Recording into an address space too small for the object, on real Mesa:
// OpenGL runs out of memory while the list is compiled; EndObject says so,
// naming the object, and leaves no object open whatever OpenGL made of it.
#include "host_support.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cstdio>
#include <vector>

using namespace hosttest;

namespace {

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
class AddressSpaceLimit {
  public:
    explicit AddressSpaceLimit(long marginKilobytes)
    {
        getrlimit(RLIMIT_AS, &m_saved);
        rlimit lowered = m_saved;
        lowered.rlim_cur = static_cast<rlim_t>(VirtualKilobytes() + marginKilobytes) * 1024;
        m_set = setrlimit(RLIMIT_AS, &lowered) == 0;
    }
    ~AddressSpaceLimit() { setrlimit(RLIMIT_AS, &m_saved); }
    bool set() const { return m_set; }

  private:
    rlimit m_saved{};
    bool m_set = false;
};

} // namespace

TEST(RecordingMemory, RunningOutOfMemoryIsReportedAtEndObjectAndClosesTheObject)
{
    OpenViewerAndWait();
    ASSERT_TRUE(TakeErrors().empty());
    {
        AddressSpaceLimit limit(32 * 1024);
        ASSERT_TRUE(limit.set());
        StartObject(12);
        // Tens of bytes of list storage each: together several times the
        // margin. (Geometry would do as well, but Mesa's own vertex store
        // crashes where its allocation fails, as it does in any GL program.)
        for (int i = 0; i < 2000000; ++i)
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
