// The colour bar and edit box exchange. It settles because a control given
// the value it holds raises no change.
#include "dialogs/colour_bars_handlers.h"

#include "dialogs/value_scales.h"
#include "platform/number_text.h"

namespace vorn::colour_bars {
namespace {

// Writes only the boxes; the bars follow through each box's change handler.
void SetColourTexts(EditorControls &form, const char *text)
{
    for (const char *edit : Edits)
        form.SetText(edit, text);
}

std::string LevelText(EditorControls &form, int channel)
{
    // The level comes from the bar, so it is already limited to 0..255 whatever the box holds.
    return platform::IntToText(LevelOfColourBar(form.Position(Bars[channel])));
}

} // namespace

void FillColours(EditorControls &form, const std::array<int, 3> &positions)
{
    // The bars go first because the loop after this one reads their positions.
    for (int channel = 0; channel < 3; ++channel)
        form.SetPosition(Bars[channel], positions[channel]);
    for (int channel = 0; channel < 3; ++channel)
        form.SetText(Edits[channel], LevelText(form, channel));
}

void ScrollBarChange(EditorControls &form, int channel)
{
    form.SetText(Edits[channel], LevelText(form, channel));
}

void EditChange(EditorControls &form, int channel)
{
    // Converted before the bar is touched, so a text that does not convert leaves it where it was.
    // A level of 300 gives -45, limited to 0, and a bar that moves there rewrites the text as 255.
    const int level = platform::TextToInt(form.Text(Edits[channel]));
    form.SetPosition(Bars[channel], ColourBarPosition(level));
}

void cmdWhiteClick(EditorControls &form)
{
    SetColourTexts(form, "255");
}

void cmdGrayClick(EditorControls &form)
{
    // Puts each bar at 128, which reads back as 127, so the text settles unchanged.
    SetColourTexts(form, "127");
}

void cmdBlackClick(EditorControls &form)
{
    SetColourTexts(form, "0");
}

void cmdCancelClick(EditorControls &form)
{
    form.Close();
}

} // namespace vorn::colour_bars
