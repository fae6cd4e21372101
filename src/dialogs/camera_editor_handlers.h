// The camera editor's opening and handlers, written once for both front
// ends: station point, focal point, clipping distances and view angle,
// stored only by OK.
#pragma once

#include "dialogs/editor_controls.h"

namespace vorn {

extern const EditorBehaviour CameraEditorBehaviour;

namespace camera_editor {

// The eight distances as general number text into Edit1..Edit8, then the
// angle rounded halves to even and limited to 1..100 into ScrollBar1 and
// Edit9.
void FillFromSettings(EditorControls &form);
// Converts the nine texts in turn and stores each at once, so a text that
// does not convert stops it part way; then closes. The angle is the text of
// Edit9, not the bar: a number left there outside 1..100 is stored as it
// stands.
void cmdOKClick(EditorControls &form);
void cmdCancelClick(EditorControls &form);
// The text changed: the bar moves to its number, limited to 1..100. When
// that really moves the bar, the bar's handler writes the limited number
// back; otherwise the typed text stays.
void Edit9Change(EditorControls &form);
// The bar moved: Edit9 shows the position.
void ScrollBar1Change(EditorControls &form);

} // namespace camera_editor
} // namespace vorn
