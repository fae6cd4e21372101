// Recording into a 32-bit host's address space once it is nearly full, on
// Wine's OpenGL (Mesa in the same address space): OpenGL runs out of memory
// while the list is compiled; EndObject says so, naming the object, and
// leaves no object open whatever OpenGL made of it. System DLLs: kernel32.
#include <windows.h>

#include "host_support.h"

#include <gtest/gtest.h>

#include <vector>

using namespace hosttest;

namespace {

// Reserves the free address space for the scope but for about 64 MB, as a
// host that has filled its 2 GB leaves it.
class AddressSpaceFilled {
  public:
    AddressSpaceFilled()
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
    ~AddressSpaceFilled()
    {
        for (void *chunk : m_chunks)
            VirtualFree(chunk, 0, MEM_RELEASE);
    }
    AddressSpaceFilled(const AddressSpaceFilled &) = delete;
    AddressSpaceFilled &operator=(const AddressSpaceFilled &) = delete;

  private:
    std::vector<void *> m_chunks;
};

} // namespace

TEST(RecordingMemory, RunningOutOfMemoryIsReportedAtEndObjectAndClosesTheObject)
{
    OpenViewerAndWait();
    ASSERT_TRUE(TakeErrors().empty());
    {
        AddressSpaceFilled filled;
        StartObject(12);
        // Tens of bytes of list storage each: together several times what
        // is left.
        for (int i = 0; i < 4000000; ++i)
            DrawMaterial(i % 500, 0, 250);
        EndObject();
    }
    const std::vector<Error> errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].code, VORN_PLATFORM_ERROR);
    EXPECT_NE(errors[0].description.find("object 12"), std::string::npos) << errors[0].description;

    ClearAllObjects();
    StartObject(3);
    EndObject();
    EXPECT_EQ(GetObjectUsed(3), 1);
    EXPECT_TRUE(TakeErrors().empty());
    FrameWaiter frame;
    EXPECT_TRUE(frame.ShowFrame()) << "no object is open: the viewer draws";
    CloseGLViewPort();
    EXPECT_TRUE(TakeErrors().empty());
}
