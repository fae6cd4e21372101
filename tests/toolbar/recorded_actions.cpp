// The recording action routine; linked before the toolbar's library, it
// takes the place of the library's own.
#include "toolbar/recorded_actions.h"

#include "toolbar/toolbar_buttons.h"

namespace vorn {

test::RecordedActions &test::ActionsSeen()
{
    static RecordedActions record;
    return record;
}

void ToolbarButtonAction(int16_t tag)
{
    test::RecordedActions &record = test::ActionsSeen();
    record.tags.push_back(tag);
    if (record.then)
        record.then(tag);
}

} // namespace vorn
