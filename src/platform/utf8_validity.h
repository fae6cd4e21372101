// Whether a text is well-formed UTF-8. File names arrive from the host as
// UTF-8 on both builds; a malformed one would be decoded with replacement
// characters and name a file the host never asked for.
#pragma once

namespace vorn::platform {

// True when the NUL-terminated text is well-formed UTF-8 (RFC 3629): no
// stray continuation bytes, no truncated sequence, no overlong form, no
// UTF-16 surrogate (U+D800 to U+DFFF) and nothing above U+10FFFF.
bool IsWellFormedUtf8(const char *text);

} // namespace vorn::platform
