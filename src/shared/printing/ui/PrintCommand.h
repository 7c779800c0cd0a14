#pragma once

#include "shared/printing/ui/PrintView.h"

namespace zyl::zyl_printing {

// The main graphics window's Print (page setup false) and Page Setup
// commands. The first use takes the system's default printer. True when
// the page was printed or the sheet confirmed.
bool DoPrintCommand(int flags, const PrintDrawCallback &draw, bool pageSetup, bool scalePoints,
                    bool scaleLines, bool scaleFonts);

} // namespace zyl::zyl_printing
