// The light editor's opening and handlers, written once for both front
// ends: light 0's ambient colour, stored live while its bars move (Cancel
// does not undo it), and its position vector, stored only by OK. Alpha and
// w, the fourth components, are never read or written here.
#pragma once

#include "dialogs/editor_controls.h"

namespace vorn {

extern const EditorBehaviour LightEditorBehaviour;

namespace light_editor {

// The vector into Edit1..Edit3 as general number text, then the ambient
// colour into the bars (which already stores it back, as level / 100) and
// the colour boxes.
void FillFromSettings(EditorControls &form);
// A colour bar moved: its edit box shows the level, then the component is
// stored from that text at once.
void ScrollBarChange(EditorControls &form, int channel);
template <int Channel> void ScrollBarChange(EditorControls &form)
{
    ScrollBarChange(form, Channel);
}
// Stores red, green, blue (level / 100), then the vector X, Y, Z, each at
// once, so a text that does not convert stops it part way; then closes.
void cmdOKClick(EditorControls &form);

} // namespace light_editor
} // namespace vorn
