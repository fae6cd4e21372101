// The one way both front ends open an editor, and the one rule of when it
// may: create the form with no owner, fill it from SceneSettings, run it
// modally, destroy it, and drop any failure that escapes those steps.
#pragma once

namespace vorn {

// True where an editor may open: on the GUI thread, with a toolkit there
// that can show a form (on Qt a widgets application).
bool EditorMayOpen();

// Does nothing where EditorMayOpen() is false.
template <class Form> void ShowEditor() noexcept
{
    try {
        if (!EditorMayOpen())
            return;
        Form form;
        form.FillFromSettings();
        form.ShowModal();
    } catch (...) {
    }
}

} // namespace vorn
