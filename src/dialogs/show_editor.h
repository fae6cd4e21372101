// The one way both front ends open an editor: create the form with no
// owner, fill it from SceneSettings, run it modally, destroy it, and drop
// any failure that escapes those steps.
#pragma once

namespace vorn {

// Does nothing when canShow is false: on a thread other than the GUI
// thread, or with no toolkit to show a form in.
template <class Form> void ShowEditor(bool canShow) noexcept
{
    if (!canShow)
        return;
    try {
        Form form;
        form.FillFromSettings();
        form.ShowModal();
    } catch (...) {
    }
}

} // namespace vorn
