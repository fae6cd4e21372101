// VornSaveFrame: its refusals, in the order the header documents them, then
// the current viewer's frame, rendered now, written as the menu's Save
// writes it.
#include "viewer/save_frame.h"

#include "platform/failure.h"
#include "platform/utf8_validity.h"
#include "scene/scene_settings.h"
#include "viewer/frame.h"
#include "viewer/viewer.h"
#include "viewer/viewer_form.h"
#include "vornviewer.h"

namespace vorn {

// Takes the form from SceneSettings and checks the path before touching any context, so a bad name
// throws with the current context unchanged.
ViewerFormCore &ViewerToSaveFrom(const char *utf8Path)
{
    ViewerFormCore *form = SceneSettings.ViewerForm;
    if (form == nullptr)
        throw Failure(VORN_NOTHING_OPEN, "no viewer is open");
    if (utf8Path == nullptr || *utf8Path == '\0')
        throw Failure(VORN_INVALID_ARGUMENT, "no file name");
    if (!platform::IsWellFormedUtf8(utf8Path))
        throw Failure(VORN_INVALID_ARGUMENT, "the file name is not valid UTF-8");
    // Without a context the && skips the list query, and the form is still returned; otherwise its
    // context stays current for the caller.
    if (MakeViewerContextCurrent() && DisplayListOpen())
        throw Failure(VORN_INVALID_ARGUMENT, "an object is open for recording");
    return *form;
}

void SaveViewerFrame(const char *utf8Path)
{
    ViewerToSaveFrom(utf8Path).SaveFrameTo(utf8Path);
}

} // namespace vorn
