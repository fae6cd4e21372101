// What VornSaveFrame refuses before it renders, the same on both builds.
#pragma once

namespace vorn {

class TfrmVornOpenGL;

// The viewer whose frame VornSaveFrame writes to utf8Path, with its context
// current. Throws Failure: VORN_NOTHING_OPEN with no viewer,
// VORN_INVALID_ARGUMENT for a null or empty path, or while a display list
// is open (a frame rendered now would be compiled into it).
TfrmVornOpenGL &ViewerToSaveFrom(const char *utf8Path);

} // namespace vorn
