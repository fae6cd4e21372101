// The toolbar's three entry points, over whichever front end's window.
#include "toolbar/toolbar.h"

#include "platform/failure.h"
#include "platform/message_loop.h"
#include "toolbar/toolbar_form.h"
#include "toolbar/toolbar_surface.h"
#include "vornviewer.h"

namespace vorn {

void OpenToolbarOne()
{
    // Without a user, only VornCloseToolbarOne can close a toolbar: the one
    // it closes never gives way to another while it stays open.
    if (platform::NoUserCanClose() && ToolbarOneForm != nullptr)
        CloseToolbarOne();
    ToolbarFormCore &form = ToolbarSurface::NewWindow();
    try {
        form.ShowModeless();
    } catch (...) {
        form.CloseAndDestroy();
        throw;
    }
    ToolbarOneForm = &form;
}

void CloseToolbarOne()
{
    if (ToolbarOneForm == nullptr)
        throw Failure(VORN_NOTHING_OPEN, "no toolbar is open");
    ToolbarOneForm->CloseAndDestroy();
}

void RunToolbarDialog()
{
    platform::RefuseWithoutUser();
    ToolbarFormCore &form = ToolbarSurface::NewWindow();
    // Destroyed also when the show fails; the failure passes on after.
    struct Destroying {
        ToolbarFormCore &form;
        ~Destroying() { form.CloseAndDestroy(); }
    } destroying{form};
    form.ShowModal();
}

} // namespace vorn
