// The POSIX file replacement against a real file system: which symbolic
// links a save follows (the kernel's rule for links in shared folders, on
// every link of the path), what a refused save leaves, the set-id bits a
// replaced file loses, and whose right to write is checked.
#include "platform/failure.h"
#include "platform/qt/replace_file.h"
#include "vornviewer.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using vorn::platform::WriteFileReplacing;

constexpr uid_t Nobody = 65534;
const std::vector<uint8_t> NewBytes = {'n', 'e', 'w'};

std::string Contents(const fs::path &file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> Entries(const fs::path &folder)
{
    std::vector<std::string> names;
    for (const auto &entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class ReplaceFile : public testing::Test {
  protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "vorn-replace-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        // The files a planted link would aim at: a private folder of the user.
        own = root / "own";
        fs::create_directory(own);
        ASSERT_EQ(chmod(own.c_str(), 0700), 0);
        target = own / "report.png";
        std::ofstream(target) << "old";
        shared = root / "shared";
        fs::create_directory(shared);
    }
    void TearDown() override { fs::remove_all(root); }

    // The shared folder with mode and owner, and in it a link named name to
    // aim, owned by linkOwner.
    fs::path Link(mode_t mode, uid_t folderOwner, uid_t linkOwner, const fs::path &aim,
                  const char *name = "link.png")
    {
        const fs::path link = shared / name;
        fs::create_symlink(aim, link);
        EXPECT_EQ(lchown(link.c_str(), linkOwner, linkOwner), 0);
        EXPECT_EQ(chown(shared.c_str(), folderOwner, folderOwner), 0);
        EXPECT_EQ(chmod(shared.c_str(), mode), 0);
        return link;
    }

    fs::path root, own, target, shared;
};

struct LinkCase {
    const char *what;
    mode_t folderMode;
    bool folderOwnedByNobody, linkOwnedByNobody, followed;
};

void PrintTo(const LinkCase &c, std::ostream *out)
{
    *out << c.what;
}

class ReplaceThroughLink : public ReplaceFile, public testing::WithParamInterface<LinkCase> {};

// A link is followed unless it lies in a sticky folder that anyone may
// write to and belongs to someone other than the saving user and the
// folder's owner. Followed, the file it names is replaced and the link
// stays; refused, VORN_FILE_ERROR says why and nothing changes anywhere.
TEST_P(ReplaceThroughLink, FollowsOnlyLinksTheRuleAllows)
{
    const LinkCase c = GetParam();
    if (geteuid() != 0)
        GTEST_SKIP() << "giving a link or folder another owner needs root";
    const fs::path link = Link(c.folderMode, c.folderOwnedByNobody ? Nobody : 0,
                               c.linkOwnedByNobody ? Nobody : 0, target);
    try {
        WriteFileReplacing(link.string(), NewBytes);
        EXPECT_TRUE(c.followed) << "followed " << c.what;
    } catch (const vorn::Failure &failure) {
        EXPECT_FALSE(c.followed) << c.what << ": " << failure.what();
        EXPECT_EQ(failure.code(), VORN_FILE_ERROR);
        const std::string text = failure.what();
        EXPECT_NE(text.find(link.string()), std::string::npos) << text;
        EXPECT_NE(text.find("shared folder"), std::string::npos) << text;
    }
    EXPECT_EQ(Contents(target), c.followed ? "new" : "old") << c.what;
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fs::read_symlink(link), target);
    EXPECT_EQ(Entries(own), std::vector<std::string>{"report.png"});
    EXPECT_EQ(Entries(shared), std::vector<std::string>{"link.png"});
}

INSTANTIATE_TEST_SUITE_P(
    Links, ReplaceThroughLink,
    testing::Values(
        LinkCase{"another user's link in a sticky shared folder", 01777, false, true, false},
        LinkCase{"the folder owner's link in his sticky shared folder", 01777, true, true, true},
        LinkCase{"the user's own link in a sticky shared folder", 01777, false, false, true},
        LinkCase{"another user's link in a shared folder without the sticky bit", 0777, false, true,
                 true},
        LinkCase{"another user's link in a sticky folder only its group may write", 01775, false,
                 true, true}));

// The rule holds for a link anywhere on the path, not only the last name:
// a planted link to a folder is refused for a file in it, old or new.
TEST_F(ReplaceFile, APlantedLinkToAFolderIsRefusedForEveryNameThroughIt)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "giving a link another owner needs root";
    const fs::path link = Link(01777, 0, Nobody, own, "folder");
    for (const char *name : {"report.png", "new.png"}) {
        const fs::path through = link / name;
        EXPECT_THROW(WriteFileReplacing(through.string(), NewBytes), vorn::Failure) << name;
    }
    EXPECT_EQ(Contents(target), "old");
    EXPECT_EQ(Entries(own), std::vector<std::string>{"report.png"});
}

// Without root: the user's own links, chains and relative ones, in a folder
// of his own, are written through, each link kept.
TEST_F(ReplaceFile, OwnLinksAreWrittenThroughAndKept)
{
    const fs::path first = shared / "first.png", second = shared / "second.png";
    fs::create_symlink("../own/report.png", second);
    fs::create_symlink("second.png", first);
    WriteFileReplacing(first.string(), NewBytes);
    EXPECT_EQ(Contents(target), "new");
    EXPECT_EQ(fs::read_symlink(first), "second.png");
    EXPECT_EQ(fs::read_symlink(second), "../own/report.png");
    EXPECT_EQ(Entries(shared), (std::vector<std::string>{"first.png", "second.png"}));
    EXPECT_EQ(Entries(own), std::vector<std::string>{"report.png"});
}

// The replaced file keeps its permission bits but none of the set-user-id,
// set-group-id and sticky bits, which a new file is never meant to carry.
TEST_F(ReplaceFile, AReplacedFileKeepsItsPermissionsButNoSetIdBits)
{
    ASSERT_EQ(chmod(target.c_str(), 07751), 0);
    struct stat before {};
    ASSERT_EQ(stat(target.c_str(), &before), 0);
    ASSERT_EQ(before.st_mode & 06000, 06000u) << "the file system keeps no set-id bits";
    WriteFileReplacing(target.string(), NewBytes);
    struct stat after {};
    ASSERT_EQ(stat(target.c_str(), &after), 0);
    EXPECT_EQ(after.st_mode & 07777, 0751u);
    EXPECT_EQ(Contents(target), "new");
}

// The right to write is the effective user's: a process whose real user
// may not write the file but whose effective user may, saves.
TEST_F(ReplaceFile, TheEffectiveUsersRightDecides)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "a real user other than the effective one needs root";
    ASSERT_EQ(chmod(target.c_str(), 0600), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (setreuid(Nobody, 0) != 0)
            _exit(2);
        try {
            WriteFileReplacing(target.string(), NewBytes);
        } catch (...) {
            _exit(1);
        }
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(Contents(target), "new");
}

} // namespace
