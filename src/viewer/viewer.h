// What the exports need from the viewer window, whichever front end builds
// it: open, refresh, close, and the current viewer's context.
#pragma once

namespace vorn {

// Makes the current viewer's context current; false when there is no
// viewer or it has no context, in which case no GL may be issued.
bool MakeViewerContextCurrent();

// The bodies of OpenGLViewport, RefreshView and CloseGLViewPort.
void OpenViewer();
void RefreshViewer();
void CloseViewer();

} // namespace vorn
