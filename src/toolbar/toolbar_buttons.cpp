// The per-tag table behind the toolbar's shared click handler and its hints.
#include "toolbar/toolbar_buttons.h"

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

} // namespace

const std::array<ToolbarButton, ToolbarButtonCount> &ToolbarButtons()
{
    return kButtons;
}

const ToolbarButton *ToolbarButtonOf(int16_t tag)
{
    // Tag 0 has to be turned away here: less one and cast to std::size_t, it would wrap to a huge
    // index.
    if (tag < 1 || tag > ToolbarButtonCount)
        return nullptr;
    // Rows stand in tag order, so tag 10 reads index 9, BitBtn10 at left 288.
    return &kButtons[static_cast<std::size_t>(tag - 1)];
}

const char *ToolbarButtonHint(int16_t tag)
{
    const ToolbarButton *button = ToolbarButtonOf(tag);
    // An unknown tag and a row without a hint both give "", never null.
    return button != nullptr && button->hint != nullptr ? button->hint : "";
}

const char *ToolbarButtonPictureName(int16_t tag)
{
    const ToolbarButton *button = ToolbarButtonOf(tag);
    // Null, unlike the hint's empty string, means no picture; SetButtonFace tests for it.
    return button != nullptr ? button->picture : nullptr;
}

} // namespace vorn
