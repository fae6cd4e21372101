// The per-tag table behind the toolbar's shared click handler and its hints.
#include "toolbar/toolbar_buttons.h"

#include <utility>

namespace vorn {
namespace {

struct ToolbarButtonEntry {
    const char *hint = "";         // UTF-8; empty shows no hint
    const char *picture = nullptr; // a resource name; none leaves the face blank
    void (*action)() = nullptr;    // none: a click does nothing
};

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

// Indexed by tag - 1.
const std::array<ToolbarButtonEntry, ToolbarButtonCount> kEntries{};

const ToolbarButtonEntry *EntryFor(int16_t tag)
{
    if (tag < 1 || tag > ToolbarButtonCount)
        return nullptr;
    return &kEntries[static_cast<std::size_t>(tag - 1)];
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
    const ToolbarButtonEntry *entry = EntryFor(tag);
    return entry != nullptr && entry->hint != nullptr ? entry->hint : "";
}

const char *ToolbarButtonPictureName(int16_t tag)
{
    const ToolbarButtonEntry *entry = EntryFor(tag);
    return entry != nullptr ? entry->picture : nullptr;
}

void ToolbarButtonAction(int16_t tag)
{
    if (Observer())
        Observer()(tag);
    const ToolbarButtonEntry *entry = EntryFor(tag);
    if (entry != nullptr && entry->action != nullptr)
        entry->action();
}

void SetToolbarActionObserver(ToolbarActionObserver observer)
{
    Observer() = std::move(observer);
}

} // namespace vorn
