// Writes a whole file so that it is either fully there or not changed at
// all: the bytes go to a temporary file in the same folder, which is synced
// and then renamed over the target.
//
// Implements: POSIX open / write / fsync / close / rename, so that every
// failure carries the reason of the call that failed (strerror of its
// errno: "No space left on device", "File too large", ...). Limits: the
// target's folder must allow creating a file; a replaced file keeps its
// permission bits, not its owner nor its set-id bits; a symbolic link is
// written through to the file it names, as Qt's QSaveFile does, except
// that a link in a sticky folder anyone may write to is followed only when
// it belongs to the user or to the folder's owner (the kernel's
// protected_symlinks rule, applied to every link on the path).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vorn::platform {

// Replaces path (the file system's bytes, UTF-8 here) with bytes, without
// asking; an existing file that the effective user may not write, a folder
// of that name, or a path through a link that the rule above does not
// follow, is refused. On failure the temporary file is removed, the target
// is as it was, and Failure(VORN_FILE_ERROR) carries the file name and the
// system's text.
void WriteFileReplacing(const std::string &path, const std::vector<uint8_t> &bytes);

} // namespace vorn::platform
