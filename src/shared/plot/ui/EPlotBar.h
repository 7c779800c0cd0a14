#pragma once

#include "shared/plot/ui/EPlot.h"

namespace zyl {

// A bar plot inside a dialog control. So far it is the plot itself; the
// bar plot's own display options come with the plot classes.
class EPlotBar : public EPlot {
  public:
    EPlotBar(int kind, const char *title, int controlId, int dialogId, QWidget *host)
        : EPlot(kind, title, controlId, dialogId, host) {}
};

// Appends the standard right-click items chosen by the flag bits (all with
// -1) to the plot's menu. The plot menus are not built yet: nothing is
// added.
void plAddRightMenuItems(EPlot &plot, int flagBits);

} // namespace zyl
