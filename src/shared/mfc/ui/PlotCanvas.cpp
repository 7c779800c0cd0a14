#include "shared/mfc/ui/PlotCanvas.h"

namespace zyl {

PlotCanvas::PlotCanvas(QWidget *a_parent) : QWidget(a_parent) { setMinimumSize(320, 200); }

} // namespace zyl
