// The per-tag table behind the toolbar's shared click handler and its hints.
#include "toolbar/toolbar_buttons.h"

#include <utility>

namespace vorn {
namespace {

// In tag order.
const std::array<ToolbarButton, ToolbarButtonCount> kButtons{{
    {"BitBtn1", 1, 0},
    {"BitBtn2", 2, 32},
    {"BitBtn3", 3, 64},
    {"BitBtn4", 4, 96},
    {"BitBtn5", 5, 128},
    {"BitBtn6", 6, 160},
    {"BitBtn7", 7, 192},
    {"BitBtn8", 8, 224},
    {"BitBtn9", 9, 256},
    {"BitBtn10", 10, 288},
}};

// The button of a tag; null for a tag that names none.
const ToolbarButton *ButtonOf(int16_t tag)
{
    if (tag < 1 || tag > ToolbarButtonCount)
        return nullptr;
    return &kButtons[static_cast<std::size_t>(tag - 1)];
}

ToolbarActionObserver &Observer()
{
    static ToolbarActionObserver observer;
    return observer;
}

} // namespace

const std::array<ToolbarButton, ToolbarButtonCount> &ToolbarButtons()
{
    return kButtons;
}

const char *ToolbarButtonHint(int16_t tag)
{
    const ToolbarButton *button = ButtonOf(tag);
    return button != nullptr && button->hint != nullptr ? button->hint : "";
}

const char *ToolbarButtonPictureName(int16_t tag)
{
    const ToolbarButton *button = ButtonOf(tag);
    return button != nullptr ? button->picture : nullptr;
}

void ToolbarButtonAction(int16_t tag)
{
    if (Observer())
        Observer()(tag);
    const ToolbarButton *button = ButtonOf(tag);
    if (button != nullptr && button->action != nullptr)
        button->action();
}

void SetToolbarActionObserver(ToolbarActionObserver observer)
{
    Observer() = std::move(observer);
}

} // namespace vorn
