// What the exports need from the viewer window, whichever front end builds
// it: open, refresh, close, the current viewer's context, and the end of
// a recording.
#pragma once

namespace vorn {

// Makes the current viewer's context current; false when there is no
// viewer or it has no context, in which case no GL may be issued.
bool MakeViewerContextCurrent();

// The bodies of OpenGLViewport, RefreshView and CloseGLViewPort.
void OpenViewer();
void RefreshViewer();
void CloseViewer();

// EndObject has closed the open display list: a paint or a resize's
// projection that the current viewer held back while the list was open is
// asked for again, as an invalidation (never a synchronous draw).
void ViewerListClosed();

// The body of VornSaveFrame: renders the current viewer's frame now and
// writes it to utf8Path exactly as the menu's Save does (a BMP file, or a
// PNG file for a name ending in ".png" in any case), through a temporary
// file renamed over the target. Throws Failure: VORN_NOTHING_OPEN with no
// viewer, or when the frame's own dispatch delivered a close that destroyed
// it (nothing is written then), VORN_INVALID_ARGUMENT for a null, empty or
// not UTF-8 path or while a display list is open, VORN_FILE_ERROR with the
// system's text when the file cannot be written.
void SaveViewerFrame(const char *utf8Path);

} // namespace vorn
