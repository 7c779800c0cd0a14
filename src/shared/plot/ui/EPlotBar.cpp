#include "shared/plot/ui/EPlotBar.h"

namespace zyl {

void plAddRightMenuItems(EPlot & /*plot*/, int /*flagBits*/) {}

} // namespace zyl
