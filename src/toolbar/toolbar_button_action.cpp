// The toolbar's action routine: a click's tag reaches the action of its
// button's row. Alone in its file, so that a test linking the toolbar in
// can put a recording routine in its place and see every tag a click or a
// key delivers.
#include "toolbar/toolbar_buttons.h"

namespace vorn {

void ToolbarButtonAction(int16_t tag)
{
    const ToolbarButton *button = ToolbarButtonOf(tag);
    if (button != nullptr && button->action != nullptr)
        button->action();
}

} // namespace vorn
