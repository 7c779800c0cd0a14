#include "Shared1/mfc/controls/rbGetPolyline.h"

#include "Shared1/mfc/controls/RubberBandPolyLine.h"

bool rbGetPolyline(std::vector<Pt2i> &a_points, int a_kind) {
    std::vector<Pt2i> entered;
    if (zyl::zyl_interacts::rubber_band::TrackPolyline(entered, a_kind == 1) == 0 ||
        entered.empty())
        return false;
    a_points = std::move(entered);
    return true;
}
