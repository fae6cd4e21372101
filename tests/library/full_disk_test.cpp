// VornSaveFrame onto a disk that cannot take the file: a full file system
// (a tiny tmpfs, mounted in a mount namespace of the test's own) and a
// file-size limit. The error names the system's reason for the failing
// call, and the old file stays as it was with nothing left beside it.
#include "host_support.h"

#include <gtest/gtest.h>

#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

using namespace hosttest;
namespace fs = std::filesystem;

namespace {

// Set up in main, before any thread exists: mounts made afterwards are the
// test process's alone and go with it.
bool g_privateMounts = false;

struct DiskCase {
    const char *name;
    int expectedErrno;
    // Makes folder unable to take the file; returns an empty text when it
    // could, else why not. Undone by the returned action.
    std::function<std::string(const fs::path &folder, std::function<void()> &undo)> setUp;
};

std::string MountTinyTmpfs(const fs::path &folder, std::function<void()> &undo)
{
    if (!g_privateMounts)
        return "no mount namespace of its own (needs CAP_SYS_ADMIN)";
    if (mount("vorn-full", folder.c_str(), "tmpfs", 0, "size=64k") != 0)
        return std::string("mount tmpfs: ") + std::strerror(errno);
    undo = [folder] { umount(folder.c_str()); };
    return {};
}

std::string LimitFileSize(const fs::path &, std::function<void()> &undo)
{
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    rlimit limited = before;
    limited.rlim_cur = 4096;
    // Past the limit write fails with EFBIG once SIGXFSZ is ignored.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    if (setrlimit(RLIMIT_FSIZE, &limited) != 0)
        return std::string("setrlimit: ") + std::strerror(errno);
    undo = [before, previous] {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, previous);
    };
    return {};
}

class FullDisk : public testing::TestWithParam<DiskCase> {
  protected:
    void SetUp() override
    {
        TakeErrors();
        folder = fs::temp_directory_path() / ("vorn-full-disk-" + std::to_string(getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override
    {
        CloseViewerQuietly();
        if (undo)
            undo();
        fs::remove_all(folder);
    }
    fs::path folder;
    std::function<void()> undo;
};

TEST_P(FullDisk, TheErrorNamesTheSystemsReasonAndTheOldFileStays)
{
    const DiskCase &c = GetParam();
    const std::string unavailable = c.setUp(folder, undo);
    if (!unavailable.empty())
        GTEST_SKIP() << "cannot make a disk that refuses the file here: " << unavailable;
    const fs::path file = folder / "frame.bmp";
    std::ofstream(file) << "old";

    OpenViewerAndWait();
    VornSaveFrame(file.c_str());
    const std::vector<Error> errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].code, VORN_FILE_ERROR);
    EXPECT_NE(errors[0].description.find(std::strerror(c.expectedErrno)), std::string::npos)
        << errors[0].description;
    EXPECT_NE(errors[0].description.find(file.string()), std::string::npos)
        << errors[0].description;

    std::ifstream in(file, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "old");
    for (const auto &entry : fs::directory_iterator(folder))
        EXPECT_EQ(entry.path(), file) << "left behind";
}

INSTANTIATE_TEST_SUITE_P(Disks, FullDisk,
                         testing::Values(DiskCase{"FullFileSystem", ENOSPC, MountTinyTmpfs},
                                         DiskCase{"FileSizeLimit", EFBIG, LimitFileSize}),
                         [](const testing::TestParamInfo<DiskCase> &info) {
                             return std::string(info.param.name);
                         });

} // namespace

int main(int argc, char **argv)
{
    g_privateMounts = unshare(CLONE_NEWNS) == 0 &&
                      mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
