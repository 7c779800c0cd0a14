#include "source/Main/ui/frameEnterPolygon.h"

#include "Shared1/mfc/controls/AppCursors.h"
#include "Shared1/mfc/controls/rbGetPolyline.h"
#include "Shared1/util/StatusPrompt.h"
#include "source/Main/vwEnterPolygon.h"
#include "source/display/ui/seChoosePolygonMethod.h"

namespace {
constexpr int kCrossHairCursorKind = 2;
constexpr int kClosedPolylineKind = 1;
} // namespace

bool frameEnterPolygon(std::vector<Pt2i> &a_points) {
    a_points.clear();
    int method = 0;
    if (!seChoosePolygonMethod(&method) || method != 0)
        return false;
    zyl::SetStatusMessage("Enter the polygon by clicking in the window.  Double-click to end.", 1,
                          0);
    gwSetCursorKind(kCrossHairCursorKind);
    const bool entered = rbGetPolyline(a_points, kClosedPolylineKind);
    gwSetCursorKind(-1);
    zyl::ClearStatusMessage();
    return entered;
}

namespace {
// The trims and selections of the core enter their polygons through the frame.
const bool kFramePolygonEntryInstalled = (vwSetPolygonEntry(frameEnterPolygon), true);
} // namespace
