// The background editor's opening and handlers, written once for both front
// ends: the three bytes every frame clears to. The bars and boxes work on
// the form alone; only OK stores.
#pragma once

#include "dialogs/editor_controls.h"

namespace vorn {

extern const EditorBehaviour BackgroundEditorBehaviour;

namespace background_editor {

// Each bar to 255 - byte, each box to the byte. A bar that moves shows its
// byte in its box and stores nothing.
void FillFromSettings(EditorControls &form);
// Stores the low eight bits of red, green and blue, each at once, so a text
// that does not convert stops it part way; then closes.
void cmdOKClick(EditorControls &form);

} // namespace background_editor
} // namespace vorn
