// What VornSaveFrame refuses before it renders, the same on both builds.
#pragma once

namespace vorn {

class ViewerFormCore;

// The viewer whose frame VornSaveFrame writes to utf8Path, with its context
// current. Throws Failure: VORN_NOTHING_OPEN with no viewer,
// VORN_INVALID_ARGUMENT for a null or empty path, a path that is not
// well-formed UTF-8 (decoded, it would name another file), or while a
// display list is open (a frame rendered now would be compiled into it).
ViewerFormCore &ViewerToSaveFrom(const char *utf8Path);

} // namespace vorn
