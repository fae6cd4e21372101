// The write-then-rename file writer on POSIX.
#include "platform/qt/replace_file.h"

#include "platform/failure.h"
#include "vornviewer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

namespace vorn::platform {
namespace {

[[noreturn]] void ThrowFileError(const char *what, const std::string &path, int error)
{
    throw Failure(VORN_FILE_ERROR,
                  std::string(what) + " \"" + path + "\". " + std::strerror(error));
}

// The kernel's rule for links in shared folders (fs.protected_symlinks),
// applied here whatever the machine sets, since the links are read here and
// not by the kernel's own lookup: a link in a sticky folder that anyone may
// write to (/tmp) is followed only when it belongs to the user who follows
// it or to the folder's owner. Anyone may plant a link there, naming a file
// of the user who saves.
void RequireLinkMayBeFollowed(const std::string &path, const std::string &folder,
                              const std::string &link, const struct stat &linkStatus)
{
    struct stat folderStatus {};
    if (stat(folder.c_str(), &folderStatus) != 0)
        ThrowFileError("Cannot create file", path, errno);
    const mode_t shared = S_ISVTX | S_IWOTH;
    if ((folderStatus.st_mode & shared) != shared || linkStatus.st_uid == geteuid() ||
        linkStatus.st_uid == folderStatus.st_uid)
        return;
    throw Failure(VORN_FILE_ERROR, "Cannot create file \"" + path + "\". The symbolic link \"" +
                                       link +
                                       "\" is in a shared folder and belongs neither to you nor "
                                       "to the folder's owner, so it is not followed");
}

// The names of path between its slashes, "." and empty ones left out.
std::vector<std::string> NamesOf(const std::string &path)
{
    std::vector<std::string> names;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos)
            end = path.size();
        if (end > start && path.compare(start, end - start, ".") != 0)
            names.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return names;
}

// What the link at link says. Its size from lstat is only a hint (some
// file systems give 0), so a text that fills the buffer is read again into
// a larger one.
std::string LinkText(const std::string &path, const std::string &link, const struct stat &status)
{
    std::string text(std::max<std::size_t>(static_cast<std::size_t>(status.st_size) + 1, 256),
                     '\0');
    for (;;) {
        const ssize_t length = readlink(link.c_str(), text.data(), text.size());
        if (length < 0)
            ThrowFileError("Cannot create file", path, errno);
        if (static_cast<std::size_t>(length) < text.size()) {
            text.resize(static_cast<std::size_t>(length));
            return text;
        }
        text.resize(text.size() * 2);
    }
}

// path with every symbolic link on it replaced by what it names, each link
// checked by RequireLinkMayBeFollowed first, as realpath() would resolve it
// otherwise. From the first name that cannot be looked at (not there, no
// permission) the rest stays as written, for the file calls to report.
std::string ResolvedPath(const std::string &path)
{
    std::string resolved;
    if (path.empty() || path[0] != '/') {
        char *folder = getcwd(nullptr, 0);
        if (folder == nullptr)
            ThrowFileError("Cannot create file", path, errno);
        resolved = folder;
        std::free(folder);
        if (resolved == "/")
            resolved.clear();
    }
    std::vector<std::string> rest = NamesOf(path);
    std::reverse(rest.begin(), rest.end()); // the next name at the back
    int links = 0;
    while (!rest.empty()) {
        const std::string name = rest.back();
        rest.pop_back();
        if (name == "..") {
            // resolved holds no link, so its parent is the name before it.
            resolved.erase(std::min(resolved.size(), resolved.rfind('/')));
            continue;
        }
        const std::string candidate = resolved + "/" + name;
        struct stat status {};
        if (lstat(candidate.c_str(), &status) != 0) {
            resolved = candidate;
            for (auto it = rest.rbegin(); it != rest.rend(); ++it)
                resolved += "/" + *it;
            return resolved;
        }
        if (!S_ISLNK(status.st_mode)) {
            resolved = candidate;
            continue;
        }
        RequireLinkMayBeFollowed(path, resolved.empty() ? "/" : resolved, candidate, status);
        if (++links > 40)
            ThrowFileError("Cannot create file", path, ELOOP);
        const std::string target = LinkText(path, candidate, status);
        if (!target.empty() && target[0] == '/')
            resolved.clear();
        const std::vector<std::string> names = NamesOf(target);
        rest.insert(rest.end(), names.rbegin(), names.rend());
    }
    return resolved.empty() ? "/" : resolved;
}

// The file a save writes for path: the file a symbolic link names, so the
// link stays a link; the link itself when what it names is not there.
std::string FileWrittenFor(const std::string &path)
{
    const std::string target = ResolvedPath(path);
    struct stat status {};
    if (stat(target.c_str(), &status) == 0)
        return target;
    // Nothing there: a new file, beside the last link if the path ends in
    // one (replacing it, as before), else at the path itself resolved.
    struct stat last {};
    if (lstat(path.c_str(), &last) == 0 && S_ISLNK(last.st_mode)) {
        const std::size_t slash = path.rfind('/');
        if (slash == std::string::npos)
            return ResolvedPath(".") + "/" + path;
        return ResolvedPath(path.substr(0, slash + 1)) + path.substr(slash);
    }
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
    // The effective user's right, as the open of the file would judge it:
    // the rename would replace a file the user may not write.
    if (exists && faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
        ThrowFileError("Cannot create file", path, errno);

    std::string temporary;
    const int fd = CreateTemporaryBeside(target, temporary);
    if (fd < 0)
        ThrowFileError("Cannot create file", path, errno);
    int error = 0;
    // The old file's permissions, never its set-user-id, set-group-id or
    // sticky bits: a new file gets none it did not ask for.
    if (exists && fchmod(fd, existing.st_mode & 0777) != 0)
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
