// The per-tag table behind the toolbar's shared click handler and its hints.
#include "toolbar/qt/toolbar_buttons.h"

#include <QIcon>
#include <QString>

#include <array>
#include <utility>

namespace vorn {
namespace {

struct ToolbarButtonEntry {
    const char *hint = nullptr;    // UTF-8; none shows no hint
    const char *picture = nullptr; // a Qt resource path; none leaves the face blank
    void (*action)() = nullptr;    // none: a click does nothing
};

// Indexed by tag - 1.
const std::array<ToolbarButtonEntry, ToolbarButtonCount> kButtons{};

const ToolbarButtonEntry *EntryFor(int16_t tag)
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

QString ToolbarButtonHint(int16_t tag)
{
    const ToolbarButtonEntry *entry = EntryFor(tag);
    return entry != nullptr && entry->hint != nullptr ? QString::fromUtf8(entry->hint) : QString();
}

QIcon ToolbarButtonPicture(int16_t tag)
{
    const ToolbarButtonEntry *entry = EntryFor(tag);
    return entry != nullptr && entry->picture != nullptr ? QIcon(QString::fromUtf8(entry->picture))
                                                         : QIcon();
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
