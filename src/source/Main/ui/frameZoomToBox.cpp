#include "source/Main/ui/frameZoomToBox.h"

#include "Shared1/mfc/controls/GraphicsWindow.h"
#include "Shared1/opengl/View.h"
#include "shared/mfc/RequestGraphicsRefresh.h"
#include "source/Main/ZoomBox.h"
#include "source/display/EDataZoom.h"
#include "source/display/dpDisplayFlags.h"

void frameZoomToBox(ZoomBox &box) {
    if (!box.valid)
        return;
    // The view's extents are those of the last drawing.
    if (zyl::CGraphicsWindow *window = zyl::CGraphicsWindow::GetCurrent())
        window->Render();
    double xmin = 0, ymin = 0, zmin = 0, xmax = 0, ymax = 0, zmax = 0;
    vwGetViewExtents(&xmin, &ymin, &zmin, &xmax, &ymax, &zmax);
    WidenZoomBox(box);
    vwFitViewToBox(1, true, box.xmin, box.ymin, zmin, box.xmax, box.ymax, zmax, true);
    RequestGraphicsRefresh();
    dpSetDisplayFlag(0, true);
}

namespace {

// The zoom objects of the display code zoom through the window.
const bool kFrameZoomToBoxInstalled = [] {
    dpZoomToBoxHook() = frameZoomToBox;
    return true;
}();

} // namespace
