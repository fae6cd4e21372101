// The colour bar and edit box exchange. It settles because EditorWindow
// raises a change only when a text or a position really changes.
#include "dialogs/win32/colour_bars_window.h"

#include "dialogs/value_scales.h"
#include "platform/number_text.h"

namespace vorn {

ColourBarsWindow::ColourBarsWindow(const FormSpec &table) : EditorWindow(table)
{
    Bind("ScrollBar1", [this] { ScrollBar1Change(); });
    Bind("ScrollBar2", [this] { ScrollBar2Change(); });
    Bind("ScrollBar3", [this] { ScrollBar3Change(); });
    Bind("Edit4", [this] { Edit4Change(); });
    Bind("Edit5", [this] { Edit5Change(); });
    Bind("Edit6", [this] { Edit6Change(); });
    // The call is virtual and made at click time, so the derived form's cmdOKClick runs.
    Bind("cmdOK", [this] { cmdOKClick(); });
    Bind("cmdCancel", [this] { cmdCancelClick(); });
    Bind("cmdWhite", [this] { cmdWhiteClick(); });
    Bind("cmdGray", [this] { cmdGrayClick(); });
    Bind("cmdBlack", [this] { cmdBlackClick(); });
}

void ColourBarsWindow::FillColours(const std::array<int, 3> &positions)
{
    for (int channel = 0; channel < 3; ++channel)
        SetPosition(ColourBars[channel], positions[channel]);
    // A level of 255 means position 0, where a new bar already stands, so no handler has written
    // that box yet.
    for (int channel = 0; channel < 3; ++channel)
        SetText(ColourEdits[channel],
                platform::IntToText(LevelOfColourBar(Position(ColourBars[channel]))));
}

void ColourBarsWindow::ColourBarChanged(int) {}

void ColourBarsWindow::ScrollBarChange(int channel)
{
    SetText(ColourEdits[channel],
            platform::IntToText(LevelOfColourBar(Position(ColourBars[channel]))));
    ColourBarChanged(channel);
}

void ColourBarsWindow::EditChange(int channel)
{
    const int level = platform::TextToInt(ColourText(channel));
    // From position 55, a typed 300 moves the bar to 0; its handler writes 255, whose own change
    // asks for 0 again and ends the exchange.
    SetPosition(ColourBars[channel], ColourBarPosition(level));
}

void ColourBarsWindow::SetColourTexts(const char *text)
{
    // Each box runs its handlers before the next is set, so going from black to white,
    // ColourBarChanged first sees 255, 0, 0.
    for (const char *edit : ColourEdits)
        SetText(edit, text);
}

} // namespace vorn
