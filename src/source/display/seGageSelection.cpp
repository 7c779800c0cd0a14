#include "source/display/seGageSelection.h"

#include "shared/datasets/Gages.h"
#include "shared/general/gen_messages.h"
#include "shared/view/vwViewTransform.h"

#include <cmath>
#include <vector>

namespace {

Pt2i RoundedScreenPosition(const Pt3d &a_location) {
    double x = 0, y = 0;
    vwWorldToScreen(a_location, x, y);
    return {int(std::lround(x)), int(std::lround(y))};
}

// Asks about each gage in turn; the first accepted one, or none.
gagerec *ChooseCoincidentGage(const std::vector<gagerec *> &a_gages) {
    const auto &ask = gnGetMessageHooks().askYesNo;
    for (gagerec *gage : a_gages) {
        const std::string question = "Coincident gages, do you want gage " + gage->name + "?";
        if (ask && ask(question, false))
            return gage;
    }
    return nullptr;
}

} // namespace

void seFindClosestMonitorGage(const Pt2i &a_click, gagerec *&a_gage, bool &a_found) {
    a_gage = nullptr;
    a_found = false;
    std::list<gagerec> &gages = gaGages().gages;
    if (gages.empty())
        return;
    const int radius = gaGages().settings.size;
    const double clickX = vwScreenToWorldX(a_click.x), clickY = vwScreenToWorldY(a_click.y);
    const double toleranceX = std::fabs(vwScreenToWorldX(a_click.x + radius) - clickX);
    const double toleranceY = std::fabs(vwScreenToWorldY(a_click.y + radius) - clickY);
    gagerec *closest = nullptr;
    double closestDistance = 0;
    for (gagerec &gage : gages) {
        Pt3d at = gage.location;
        vwSetViewBox(at.x, at.y, at.z);
        const double dx = at.x - clickX, dy = at.y - clickY;
        if (std::fabs(dx) > toleranceX || std::fabs(dy) > toleranceY)
            continue;
        const double distance = dx * dx + dy * dy;
        if (!closest || distance < closestDistance) {
            closest = &gage;
            closestDistance = distance;
        }
    }
    if (!closest)
        return;
    const Pt2i pixel = RoundedScreenPosition(closest->location);
    std::vector<gagerec *> coincident;
    for (auto gage = gages.rbegin(); gage != gages.rend(); ++gage)
        if (RoundedScreenPosition(gage->location) == pixel)
            coincident.push_back(&*gage);
    a_gage = coincident.size() > 1 ? ChooseCoincidentGage(coincident) : closest;
    a_found = a_gage != nullptr;
}
