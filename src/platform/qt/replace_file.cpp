// The write-then-rename file writer on POSIX.
#include "platform/qt/replace_file.h"

#include "platform/failure.h"
#include "vornviewer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <random>

namespace vorn::platform {
namespace {

[[noreturn]] void ThrowFileError(const char *what, const std::string &path, int error)
{
    throw Failure(VORN_FILE_ERROR,
                  std::string(what) + " \"" + path + "\". " + std::strerror(error));
}

// The file a symbolic link names, so the link stays a link; the path
// itself for anything else, and for a link to nowhere.
std::string FileWrittenFor(const std::string &path)
{
    struct stat link {};
    if (lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode))
        return path;
    char *resolved = realpath(path.c_str(), nullptr);
    if (resolved == nullptr)
        return path;
    std::string target(resolved);
    std::free(resolved);
    return target;
}

// A fresh file beside target, made with the permissions a new file gets
// (0666 less the umask). Returns its descriptor, name in temporary.
int CreateTemporaryBeside(const std::string &target, std::string &temporary)
{
    std::random_device seed;
    std::mt19937 random(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = target + ".vorn-" + std::to_string(random() % 1000000000u);
        const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

bool WriteAll(int fd, const std::vector<uint8_t> &bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A write that took nothing and said nothing: the disk is full.
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

void WriteFileReplacing(const std::string &path, const std::vector<uint8_t> &bytes)
{
    const std::string target = FileWrittenFor(path);
    struct stat existing {};
    const bool exists = stat(target.c_str(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode))
        ThrowFileError("Cannot create file", path, EISDIR);
    if (exists && access(target.c_str(), W_OK) != 0)
        ThrowFileError("Cannot create file", path, errno);

    std::string temporary;
    const int fd = CreateTemporaryBeside(target, temporary);
    if (fd < 0)
        ThrowFileError("Cannot create file", path, errno);
    int error = 0;
    if (exists && fchmod(fd, existing.st_mode & 07777) != 0)
        error = errno;
    if (error == 0 && !WriteAll(fd, bytes))
        error = errno;
    if (error == 0 && fsync(fd) != 0 && errno != EINVAL && errno != EROFS)
        error = errno; // EINVAL, EROFS: a file system that cannot sync
    if (close(fd) != 0 && error == 0 && errno != EINTR)
        error = errno;
    if (error == 0 && rename(temporary.c_str(), target.c_str()) != 0)
        error = errno;
    if (error != 0) {
        unlink(temporary.c_str());
        ThrowFileError("Cannot write file", path, error);
    }
}

} // namespace vorn::platform
