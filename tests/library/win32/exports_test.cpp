// The DLL's export table as a host sees it after LoadLibrary: a PE image of
// the host's own architecture, every name at its ordinal, nothing else
// exported, and on x86 each export removing exactly its argument bytes from
// the stack (checked by a hand-written call thunk; x64 has no such rule).
#include <windows.h>

#include "library/win32/export_table.h"

#include "support/thread_windows.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using vorn::test::ThreadWindowOfClass;

using vorn::test::ExportRow;
using vorn::test::kExportTable;

HMODULE Library()
{
    static HMODULE module = LoadLibraryW(L"VornViewer.dll");
    return module;
}

FARPROC ByOrdinal(int ordinal)
{
    return GetProcAddress(Library(), MAKEINTRESOURCEA(ordinal));
}

const IMAGE_EXPORT_DIRECTORY *ExportDirectory(HMODULE module)
{
    auto *base = reinterpret_cast<const uint8_t *>(module);
    auto *dos = reinterpret_cast<const IMAGE_DOS_HEADER *>(base);
    auto *nt = reinterpret_cast<const IMAGE_NT_HEADERS *>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY &entry =
        nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
    return reinterpret_cast<const IMAGE_EXPORT_DIRECTORY *>(base + entry.VirtualAddress);
}

// Every exported name, read from the loaded image's export directory.
std::set<std::string> ExportedNames(HMODULE module)
{
    auto *base = reinterpret_cast<const uint8_t *>(module);
    const IMAGE_EXPORT_DIRECTORY *directory = ExportDirectory(module);
    auto *names = reinterpret_cast<const DWORD *>(base + directory->AddressOfNames);
    std::set<std::string> result;
    for (DWORD i = 0; i < directory->NumberOfNames; ++i)
        result.insert(reinterpret_cast<const char *>(base + names[i]));
    return result;
}

// The image this test program is built as: PE32 for i386, or PE32+ for
// x86-64. A process loads only a DLL of its own kind.
#if defined(__x86_64__)
constexpr WORD kMachine = IMAGE_FILE_MACHINE_AMD64;
constexpr WORD kOptionalHeaderMagic = IMAGE_NT_OPTIONAL_HDR64_MAGIC;
#else
constexpr WORD kMachine = IMAGE_FILE_MACHINE_I386;
constexpr WORD kOptionalHeaderMagic = IMAGE_NT_OPTIONAL_HDR32_MAGIC;
#endif

TEST(Exports, TheDllIsAPeImageOfTheHostsArchitecture)
{
    ASSERT_NE(Library(), nullptr) << "LoadLibraryW failed: " << GetLastError();
    auto *base = reinterpret_cast<const uint8_t *>(Library());
    auto *nt = reinterpret_cast<const IMAGE_NT_HEADERS *>(
        base + reinterpret_cast<const IMAGE_DOS_HEADER *>(base)->e_lfanew);
    EXPECT_EQ(nt->FileHeader.Machine, kMachine);
    EXPECT_EQ(nt->OptionalHeader.Magic, kOptionalHeaderMagic);
    EXPECT_TRUE(nt->FileHeader.Characteristics & IMAGE_FILE_DLL);
}

TEST(Exports, EachNameIsAtItsOrdinal)
{
    ASSERT_NE(Library(), nullptr);
    for (const ExportRow &row : kExportTable) {
        SCOPED_TRACE(row.name);
        FARPROC byName = GetProcAddress(Library(), row.name);
        EXPECT_NE(byName, nullptr);
        EXPECT_EQ(byName, ByOrdinal(row.ordinal));
    }
}

TEST(Exports, DeleteObjectAndVornDeleteObjectAreOneFunction)
{
    ASSERT_NE(Library(), nullptr);
    EXPECT_EQ(GetProcAddress(Library(), "DeleteObject"),
              GetProcAddress(Library(), "VornDeleteObject"));
}

TEST(Exports, NothingElseIsExported)
{
    ASSERT_NE(Library(), nullptr);
    std::set<std::string> expected;
    for (const ExportRow &row : kExportTable)
        expected.insert(row.name);
    EXPECT_EQ(ExportedNames(Library()), expected);

    // Ordinals run from 1 without gaps; the next one is free.
    const IMAGE_EXPORT_DIRECTORY *directory = ExportDirectory(Library());
    EXPECT_EQ(directory->Base, 1u);
    EXPECT_EQ(directory->NumberOfFunctions, std::size(kExportTable));
    EXPECT_EQ(ByOrdinal(static_cast<int>(std::size(kExportTable)) + 1), nullptr);
}

TEST(Exports, NoDecoratedOrUnderscoredNames)
{
    ASSERT_NE(Library(), nullptr);
    for (const ExportRow &row : kExportTable) {
        std::string decorated = std::string(row.name) + "@" + std::to_string(row.argumentBytes);
        EXPECT_EQ(GetProcAddress(Library(), decorated.c_str()), nullptr) << decorated;
        EXPECT_EQ(GetProcAddress(Library(), ("_" + decorated).c_str()), nullptr) << decorated;
    }
}

// ---- argument bytes (x86 only: x64 has one convention, the caller's) ----
#if defined(__i386__)

extern "C" uint32_t CallPushingBytes(const void *function, const void *arguments, uint32_t bytes);

uint32_t RemovedBytes(const void *function, uint32_t bytes)
{
    // Zero arguments: counts of 0, null arrays and ids that name nothing,
    // which every export takes without reading memory.
    std::vector<uint32_t> arguments(bytes / 4 + 1, 0);
    return CallPushingBytes(function, arguments.data(), bytes);
}

// The measure itself: a stdcall function removes its arguments, a cdecl one
// leaves them to the caller. Were the DLL built with cdecl exports, every
// row below would read 0.
extern "C" void __cdecl CdeclSixteenBytes(int, int, int, int) {}
extern "C" void __stdcall StdcallSixteenBytes(int, int, int, int) {}

TEST(ArgumentBytes, TheThunkTellsStdcallFromCdecl)
{
    EXPECT_EQ(RemovedBytes(reinterpret_cast<const void *>(&StdcallSixteenBytes), 16), 16u);
    EXPECT_EQ(RemovedBytes(reinterpret_cast<const void *>(&CdeclSixteenBytes), 16), 0u);
}

// Closes the calling thread's windows of the given class from a second
// thread, until stopped: the modal toolbar returns once it is closed.
class WindowCloser {
  public:
    explicit WindowCloser(const wchar_t *className)
        : m_owner(GetCurrentThreadId()), m_thread([this, className] {
              while (!m_stop) {
                  if (HWND window = ThreadWindowOfClass(m_owner, className))
                      PostMessageW(window, WM_CLOSE, 0, 0);
                  Sleep(20);
              }
          })
    {
    }
    ~WindowCloser()
    {
        m_stop = true;
        m_thread.join();
    }

  private:
    DWORD m_owner;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

TEST(ArgumentBytes, EachExportRemovesExactlyItsArgumentBytes)
{
    ASSERT_NE(Library(), nullptr);
    // Windows are opened and closed in pairs below, so the rest run with
    // none open (VornRunMessageLoop then returns at once).
    const std::set<std::string> windowCalls = {
        "OpenGLViewport", "CloseGLViewPort", "VornToolbarOne", "VornCloseToolbarOne", "VornDialog"};
    auto bytesOf = [](const char *name) {
        for (const ExportRow &row : kExportTable)
            if (std::strcmp(row.name, name) == 0)
                return row;
        return ExportRow{0, name, 0};
    };
    auto check = [&](const ExportRow &row) {
        SCOPED_TRACE(row.name);
        FARPROC function = ByOrdinal(row.ordinal);
        ASSERT_NE(function, nullptr);
        EXPECT_EQ(RemovedBytes(reinterpret_cast<const void *>(function), row.argumentBytes),
                  row.argumentBytes);
    };

    for (const ExportRow &row : kExportTable)
        if (windowCalls.count(row.name) == 0)
            check(row);
    // With nothing open, and then with something to close.
    for (const char *name : {"CloseGLViewPort", "OpenGLViewport", "CloseGLViewPort",
                             "VornCloseToolbarOne", "VornToolbarOne", "VornCloseToolbarOne"})
        check(bytesOf(name));
    {
        WindowCloser closer(L"TfrmAttrToolbar3");
        check(bytesOf("VornDialog"));
    }
    // Drain what the calls reported (nothing open, not built yet...).
    auto getError = reinterpret_cast<int(__stdcall *)(const char **)>(
        reinterpret_cast<void (*)()>(ByOrdinal(31)));
    while (getError(nullptr) != 0) {
    }
}

#endif

} // namespace
