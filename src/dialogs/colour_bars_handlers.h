// The colour half that the light and background editors share, written once
// for both front ends: three inverted vertical bars with their edit boxes,
// kept in step through their change handlers, and the White, Gray and Black
// presets. Red, green and blue: ScrollBar1 with Edit4, ScrollBar2 with Edit5,
// ScrollBar3 with Edit6. An edit box holds a level v, its bar stands at
// 255 - v, so the thumb at the top is the brightest.
#pragma once

#include "dialogs/editor_controls.h"

#include <array>

namespace vorn::colour_bars {

constexpr std::array<const char *, 3> Bars{"ScrollBar1", "ScrollBar2", "ScrollBar3"};
constexpr std::array<const char *, 3> Edits{"Edit4", "Edit5", "Edit6"};

// The colour part of the opening: each bar in turn set to its position, its
// handler running where that moves it; then each edit box set to the level
// of its bar, which matters only where the bar stayed at 0.
void FillColours(EditorControls &form, const std::array<int, 3> &positions);

// A bar moved: its edit box shows the new level.
void ScrollBarChange(EditorControls &form, int channel);
template <int Channel> void ScrollBarChange(EditorControls &form)
{
    ScrollBarChange(form, Channel);
}
// A text changed: its bar moves to 255 - level, limited to 0..255. When that
// really moves the bar, the bar's handler rewrites the text with the limited
// level; otherwise the typed text stays.
void EditChange(EditorControls &form, int channel);
template <int Channel> void EditChange(EditorControls &form)
{
    EditChange(form, Channel);
}

// The presets set the three texts in turn, each through its handler.
void cmdWhiteClick(EditorControls &form);
void cmdGrayClick(EditorControls &form);
void cmdBlackClick(EditorControls &form);
void cmdCancelClick(EditorControls &form);

// The events of a colour form: the three bar handlers and OK are the form's
// own, the rest the ones above.
template <EditorHandler Bar1, EditorHandler Bar2, EditorHandler Bar3, EditorHandler Ok>
constexpr std::array<EventBinding, 11> Bindings{{
    {"ScrollBar1", Bar1},
    {"ScrollBar2", Bar2},
    {"ScrollBar3", Bar3},
    {"Edit4", EditChange<0>},
    {"Edit5", EditChange<1>},
    {"Edit6", EditChange<2>},
    {"cmdOK", Ok},
    {"cmdCancel", cmdCancelClick},
    {"cmdWhite", cmdWhiteClick},
    {"cmdGray", cmdGrayClick},
    {"cmdBlack", cmdBlackClick},
}};

} // namespace vorn::colour_bars
