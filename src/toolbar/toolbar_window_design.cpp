// The report utilities toolbar's window, as designed.
#include "toolbar/toolbar_window_design.h"

namespace vorn {

const ToolbarWindowDesign ToolbarFormDesign{
    "TfrmAttrToolbar3", "frmAttrToolbar3", "Nalvo Report Utilites", 328, 60, {"MS Sans Serif", 11},
};

} // namespace vorn
