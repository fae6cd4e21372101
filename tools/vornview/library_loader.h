// Finds and loads the library at run time (libvornviewer.so.1, or
// VornViewer.dll on Windows) and binds its exports by name, the way a host
// written in any language would: every export of the list the build makes
// (vorn_exports.h).
#pragma once

#include "vorn_exports.h"
#include "vornviewer.h"

#include <string>

struct VornLibrary {
#define VORN_DECLARE_POINTER(name) PFN_##name name = nullptr;
    VORN_EXPORTS(VORN_DECLARE_POINTER)
#undef VORN_DECLARE_POINTER
};

// Loads the library from explicitPath, else $VORNVIEWER_LIBRARY, else
// beside this executable. On failure returns false with a reason.
bool LoadVornLibrary(const std::string &explicitPath, VornLibrary &library, std::string &error);
