// The Win32 file replacement under Wine: a replaced file keeps its own
// access list and attributes, as Windows' own replacement leaves them, and
// a new file is made where there was none.
#include "platform/win32/replace_file.h"

#include <windows.h>

#include <sddl.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using vorn::platform::WriteFileReplacing;

const std::vector<uint8_t> NewBytes = {'n', 'e', 'w'};

std::string Contents(const std::wstring &file)
{
    HANDLE handle = CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                0, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return "(not there)";
    char buffer[64];
    DWORD read = 0;
    ReadFile(handle, buffer, sizeof buffer, &read, nullptr);
    CloseHandle(handle);
    return std::string(buffer, read);
}

// The file's access list in the system's text form; empty when none can be
// read.
std::wstring AccessList(const std::wstring &file)
{
    DWORD needed = 0;
    GetFileSecurityW(file.c_str(), DACL_SECURITY_INFORMATION, nullptr, 0, &needed);
    std::vector<BYTE> descriptor(needed);
    if (needed == 0 || !GetFileSecurityW(file.c_str(), DACL_SECURITY_INFORMATION, descriptor.data(),
                                         needed, &needed))
        return L"";
    LPWSTR text = nullptr;
    if (!ConvertSecurityDescriptorToStringSecurityDescriptorW(
            descriptor.data(), SDDL_REVISION_1, DACL_SECURITY_INFORMATION, &text, nullptr))
        return L"";
    std::wstring result(text);
    LocalFree(text);
    return result;
}

bool SetAccessList(const std::wstring &file, const wchar_t *sddl)
{
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(sddl, SDDL_REVISION_1, &descriptor,
                                                              nullptr))
        return false;
    const BOOL done = SetFileSecurityW(file.c_str(), DACL_SECURITY_INFORMATION, descriptor);
    LocalFree(descriptor);
    return done != FALSE;
}

class FileReplacement : public testing::Test {
  protected:
    void SetUp() override
    {
        wchar_t temp[MAX_PATH + 1];
        ASSERT_NE(GetTempPathW(MAX_PATH + 1, temp), 0u);
        folder = std::wstring(temp) + L"vorn-replace-" + std::to_wstring(GetCurrentProcessId());
        ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr) ||
                    GetLastError() == ERROR_ALREADY_EXISTS);
        target = folder + L"\\report.png";
        DeleteFileW(target.c_str());
        WriteFileReplacing(target, {'o', 'l', 'd'});
    }
    void TearDown() override
    {
        SetFileAttributesW(target.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileW(target.c_str());
        RemoveDirectoryW(folder.c_str());
    }
    std::wstring folder, target;
};

// An explicit, protected access list (everyone may do anything, the users
// group only read) is the file's own after the save, not the folder's.
TEST_F(FileReplacement, AReplacedFileKeepsItsExplicitAccessList)
{
    const wchar_t *list = L"D:P(A;;FA;;;WD)(A;;FR;;;BU)";
    ASSERT_TRUE(SetAccessList(target, list)) << GetLastError();
    const std::wstring before = AccessList(target);
    if (before != list)
        GTEST_SKIP() << "the file system keeps no access list here (read back \""
                     << std::string(before.begin(), before.end()) << "\")";
    WriteFileReplacing(target, NewBytes);
    EXPECT_EQ(Contents(target), "new");
    EXPECT_EQ(AccessList(target), before);
}

// Hidden and archive: the attributes the user gave the file stay.
TEST_F(FileReplacement, AReplacedFileKeepsItsAttributes)
{
    const DWORD wanted = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE;
    ASSERT_TRUE(SetFileAttributesW(target.c_str(), wanted));
    if ((GetFileAttributesW(target.c_str()) & wanted) != wanted)
        GTEST_SKIP() << "the file system keeps no hidden attribute here";
    WriteFileReplacing(target, NewBytes);
    EXPECT_EQ(Contents(target), "new");
    EXPECT_EQ(GetFileAttributesW(target.c_str()) & wanted, wanted);
}

// Where no file was, one is made, and nothing else is left in the folder.
TEST_F(FileReplacement, ANewFileIsMadeWhereThereWasNone)
{
    const std::wstring fresh = folder + L"\\fresh.png";
    WriteFileReplacing(fresh, NewBytes);
    EXPECT_EQ(Contents(fresh), "new");
    DeleteFileW(fresh.c_str());
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
    ASSERT_NE(search, INVALID_HANDLE_VALUE);
    std::vector<std::wstring> names;
    do
        if (found.cFileName[0] != L'.')
            names.push_back(found.cFileName);
    while (FindNextFileW(search, &found));
    FindClose(search);
    EXPECT_EQ(names, std::vector<std::wstring>{L"report.png"});
}

} // namespace
