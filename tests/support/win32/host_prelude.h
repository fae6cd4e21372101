// Forced ahead of every source of a Win32 host test: <windows.h> first, as
// a Windows host includes it, then the library's header. The shared host
// tests call the library's DeleteObject by that name, which GDI's holds
// here, so they reach it under its own export name VornDeleteObject.
#pragma once

#include <windows.h>

#include "vornviewer.h"

#define DeleteObject VornDeleteObject
