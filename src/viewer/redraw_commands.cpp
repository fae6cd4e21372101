// The menu commands that end in a redraw and read alike on both front ends:
// Redraw and the three Setup editors, over this build's TfrmVornOpenGL.
// This build's front end (qt/ or win32/), through the layer's include path.
#include "viewer_window.h"

#include "dialogs/editors.h"

namespace vorn {

void TfrmVornOpenGL::Redraw1Click()
{
    Invalidate();
}

void TfrmVornOpenGL::CameraClick()
{
    ShowCameraEditor();
    // A new view angle or clipping distance reaches the projection only
    // here or at a resize; this runs whether the editor was confirmed or not.
    // FormResize makes this viewer's context current for its GL itself, and
    // the command's binding restores the current viewer's afterwards.
    FormResize();
    Invalidate();
}

void TfrmVornOpenGL::Light1Click()
{
    ShowLightEditor();
    Invalidate();
}

void TfrmVornOpenGL::Background1Click()
{
    ShowBackgroundEditor();
    Invalidate();
}

} // namespace vorn
