// When an editor may open, decided once for both front ends.
#include "dialogs/show_editor.h"

#include "platform/message_loop.h"

namespace vorn {

bool EditorMayOpen()
{
    return platform::IsGuiThread() && platform::FormsCanShow();
}

} // namespace vorn
