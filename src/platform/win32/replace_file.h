// Writes a whole file so that it is either fully there or not changed at
// all: the bytes go to a temporary file in the same folder, which is then
// renamed over the target.
//
// Implements: CreateFileW(CREATE_NEW) / WriteFile / FlushFileBuffers, then
// ReplaceFileW over an existing file (which keeps its access list, owner,
// attributes and creation time) or MoveFileExW for a new one, with a path
// of any length (one past MAX_PATH goes in the \\?\ form). Limits: the
// target's folder must allow creating a file. Needs kernel32.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vorn::platform {

// Replaces path (UTF-16) with bytes, without asking; a read-only file or a
// folder of that name is refused as Windows refuses to write it. On failure the
// temporary file is removed, the target is as it was, and
// Failure(VORN_FILE_ERROR) carries the file name and the system's text.
void WriteFileReplacing(const std::wstring &path, const std::vector<uint8_t> &bytes);

} // namespace vorn::platform
