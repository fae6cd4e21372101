// The toolbar window as data, which the Qt and the Win32 windows are both
// made from: class and object name, caption, the size it is made at and
// its font.
#pragma once

namespace vorn {

struct ToolbarFontDesign {
    const char *family;
    int pixelHeight; // character height, without internal leading
};

struct ToolbarWindowDesign {
    const char *className;  // the window class
    const char *objectName; // the form's object name
    const char *caption;    // UTF-8
    // The size it is made at, before the first layout: the outer size on
    // Win32; on Qt the widget's, which is the outer size until a window
    // manager frames it.
    int designedWidth;
    int designedHeight;
    ToolbarFontDesign font;
};

extern const ToolbarWindowDesign ToolbarFormDesign; // TfrmAttrToolbar3

} // namespace vorn
