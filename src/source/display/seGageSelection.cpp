#include "source/display/seGageSelection.h"

#include "Shared1/feedback/BusySignal.h"
#include "shared/datasets/Gages.h"
#include "shared/general/gen_messages.h"
#include "shared/view/vwViewTransform.h"
#include "source/display/dpDisplayFlags.h"
#include "source/display/seDragSelectionBox.h"
#include "source/display/seScreenGeometry.h"
#include "source/terrain/tin/DisplayUnits.h"

#include <cmath>
#include <functional>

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

// A newly selected gage changes the project.
void SelectGagesWhere(const std::function<bool(const Pt2i &)> &a_inside) {
    for (gagerec &gage : gaGages().gages) {
        if (!a_inside(RoundedScreenPosition(gage.location)))
            continue;
        if (!gage.selected)
            SetProjectModifiedFlag(1, true);
        gage.selected = true;
        dpSetRedrawNeeded();
    }
}

} // namespace

void seFindClosestMonitorGage(const Pt2i &a_click, gagerec *&a_gage, bool &a_found) {
    a_gage = nullptr;
    a_found = false;
    std::list<gagerec> &gages = gaGages().gages;
    if (gages.empty())
        return;
    const int radius = gaGages().settings.size;
    const Pt3d click = seClickWorld(a_click);
    const double toleranceX = std::fabs(vwScreenToWorldX(a_click.x + radius) - click.x);
    const double toleranceY = std::fabs(vwScreenToWorldY(a_click.y + radius) - click.y);
    gagerec *closest = nullptr;
    double closestDistance = 0;
    for (gagerec &gage : gages) {
        const Pt3d at = seDisplayLocation(gage.location);
        const double dx = at.x - click.x, dy = at.y - click.y;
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

void sePickGage(const Pt2i &a_click) {
    gagerec *gage = nullptr;
    bool found = false;
    seFindClosestMonitorGage(a_click, gage, found);
    if (!found) {
        gnBeep();
        return;
    }
    seToggleGage(gage, true);
    dpSetRedrawNeeded();
}

void seBoxSelectGages(const Pt2i &a_corner1, const Pt2i &a_corner2) {
    Pt2i lower, upper;
    seNormalizedBox(a_corner1, a_corner2, lower, upper);
    if (seIsClickBox(lower, upper)) {
        gnBeep();
        return;
    }
    SelectGagesWhere([&](const Pt2i &a_pixel) { return sePixelInBox(a_pixel, lower, upper); });
}

void sePolygonSelectGages(const std::vector<Pt2i> &a_polygon) {
    if (a_polygon.empty())
        return;
    const zyl::feedback::BusyScope busy(zyl::feedback::GetBusySignal());
    SelectGagesWhere(
        [&a_polygon](const Pt2i &a_pixel) { return sePixelInPolygon(a_polygon, a_pixel) == 1; });
}

void seUnselectGages() {
    for (gagerec &gage : gaGages().gages)
        if (gage.selected) {
            gage.selected = false;
            dpSetRedrawNeeded();
        }
}

gagerec *seGetSelectedGage(int &count) {
    count = 0;
    gagerec *last = nullptr;
    for (gagerec &gage : gaGages().gages)
        if (gage.selected) {
            ++count;
            last = &gage;
        }
    return last;
}

void seToggleGage(gagerec *gage, bool allowUnselect) {
    if (gage->selected && !allowUnselect)
        return;
    gage->selected = !gage->selected;
    SetProjectModifiedFlag(1, true);
}

void seSelectAllGages() {
    for (gagerec &gage : gaGages().gages)
        gage.selected = true;
    dpSetRedrawNeeded();
}
