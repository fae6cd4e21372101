// The colour half that the Win32 light and background editors share: three
// inverted vertical bars with their edit boxes, kept in step through their
// change handlers, the White, Gray and Black presets, and OK and Cancel.
//
// Implements: the handlers of those controls on EditorWindow.
// System DLLs: user32 (through EditorWindow).
#pragma once

#include "dialogs/win32/editor_window.h"

#include <array>
#include <string>

namespace vorn {

class ColourBarsWindow : public EditorWindow {
  public:
    // Red, green and blue: ScrollBar1 with Edit4, ScrollBar2 with Edit5,
    // ScrollBar3 with Edit6. An edit box holds a level v, its bar stands at
    // 255 - v, so the thumb at the top is the brightest.
    static constexpr std::array<const char *, 3> ColourBars{"ScrollBar1", "ScrollBar2",
                                                            "ScrollBar3"};
    static constexpr std::array<const char *, 3> ColourEdits{"Edit4", "Edit5", "Edit6"};

    // A bar moved: its edit box shows the new level; then ColourBarChanged.
    void ScrollBar1Change() { ScrollBarChange(0); }
    void ScrollBar2Change() { ScrollBarChange(1); }
    void ScrollBar3Change() { ScrollBarChange(2); }
    // A text changed: its bar moves to 255 - level, limited to 0..255. When
    // that really moves the bar, the bar's handler rewrites the text with
    // the limited level; otherwise the typed text stays.
    void Edit4Change() { EditChange(0); }
    void Edit5Change() { EditChange(1); }
    void Edit6Change() { EditChange(2); }
    // The presets set the three texts in turn, each through its handler.
    void cmdWhiteClick() { SetColourTexts("255"); }
    void cmdGrayClick() { SetColourTexts("127"); }
    void cmdBlackClick() { SetColourTexts("0"); }
    void cmdCancelClick() { Close(); }
    virtual void cmdOKClick() = 0;

  protected:
    // The form of table, which holds the colour controls under these names.
    explicit ColourBarsWindow(const FormSpec &table);

    // The colour part of the opening: each bar in turn set to its position,
    // its handler running where that moves it; then each edit box set to
    // the level of its bar, which matters only where the bar stayed at 0.
    void FillColours(const std::array<int, 3> &positions);

    // The text of a colour's edit box.
    std::string ColourText(int channel) const { return Text(ColourEdits[channel]); }

    // Runs after a bar's handler has written its edit box.
    virtual void ColourBarChanged(int channel);

  private:
    void ScrollBarChange(int channel);
    void EditChange(int channel);
    void SetColourTexts(const char *text);
};

} // namespace vorn
