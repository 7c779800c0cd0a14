#include "source/terrain/tin/tnTreeIcons.h"

#include "source/Hydrology/HydroTree.h"
#include "source/display/seScreenGeometry.h"

#include <cmath>
#include <vector>

namespace {

bool TnNodeTakesPart(const TreeNode &a_node) {
    return a_node.outlet && (a_node.visible || (a_node.downstream && a_node.downstream->visible));
}

// Offers each icon of every taking-part node below the node to `a_offer`.
template <typename Offer> void TnWalkIcons(TreeNode *a_node, Offer &a_offer) {
    for (TreeNode *child = a_node->firstChild.get(); child; child = child->nextSibling.get()) {
        if (TnNodeTakesPart(*child))
            a_offer(*child->outlet);
        TnWalkIcons(child, a_offer);
    }
}

// The candidate nearest the point within the box; true when one is.
template <typename Item> struct TnNearestIcon {
    Pt3d point;
    double halfX, halfY;
    Item *&result;
    double &best;
    bool found = false;

    void Consider(const Pt3d &a_icon, Item *a_item) {
        const Pt3d shown = seDisplayLocation(a_icon);
        const double dx = shown.x - point.x, dy = shown.y - point.y;
        if (std::fabs(dx) > halfX || std::fabs(dy) > halfY)
            return;
        const double distance = dx * dx + dy * dy;
        if (distance < best) {
            best = distance;
            result = a_item;
            found = true;
        }
    }
};

template <typename Offer> void TnOfferDiversions(const Terminus &a_outlet, Offer &a_offer) {
    std::vector<diversionrec *> diversions;
    tiGetOutletDiversions(a_outlet, diversions);
    for (diversionrec *diversion : diversions)
        a_offer(*diversion);
}

bool TnIconHolds(const TreeHydrographIcon &a_icon, const Pt2i &a_pixel) {
    return a_icon.present && a_pixel.x >= a_icon.left && a_pixel.x <= a_icon.right &&
           a_pixel.y >= a_icon.top && a_pixel.y <= a_icon.bottom;
}

} // namespace

bool tnFindOutletIcon(TreeNode *a_node, const Pt3d &a_point, double a_halfX, double a_halfY,
                      Terminus *&a_result, double &a_best) {
    TnNearestIcon<Terminus> nearest{a_point, a_halfX, a_halfY, a_result, a_best};
    auto offer = [&nearest](Terminus &a_outlet) {
        if (a_outlet.hasIconPos)
            nearest.Consider(a_outlet.iconPos, &a_outlet);
    };
    TnWalkIcons(a_node, offer);
    return nearest.found;
}

bool tnFindBasinIcon(TreeNode *a_node, const Pt3d &a_point, double a_halfX, double a_halfY,
                     DrainageUnit *&a_result, double &a_best) {
    TnNearestIcon<DrainageUnit> nearest{a_point, a_halfX, a_halfY, a_result, a_best};
    auto offer = [&nearest](Terminus &a_outlet) {
        for (const auto &basin : a_outlet.basins)
            nearest.Consider(basin->iconPos, basin.get());
    };
    TnWalkIcons(a_node, offer);
    return nearest.found;
}

bool tnFindDiversionIcon(TreeNode *a_node, const Pt3d &a_point, double a_halfX, double a_halfY,
                         diversionrec *&a_result, double &a_best) {
    TnNearestIcon<diversionrec> nearest{a_point, a_halfX, a_halfY, a_result, a_best};
    auto consider = [&nearest](diversionrec &a_diversion) {
        nearest.Consider(a_diversion.iconPos, &a_diversion);
    };
    auto offer = [&consider](Terminus &a_outlet) { TnOfferDiversions(a_outlet, consider); };
    TnWalkIcons(a_node, offer);
    return nearest.found;
}

DrainageUnit *tnFindBasinHydrographIcon(TreeNode *a_node, const Pt2i &a_pixel) {
    DrainageUnit *found = nullptr;
    auto offer = [&found, &a_pixel](Terminus &a_outlet) {
        for (const auto &basin : a_outlet.basins)
            if (!found && TnIconHolds(basin->hydrograph, a_pixel))
                found = basin.get();
    };
    TnWalkIcons(a_node, offer);
    return found;
}

diversionrec *tnFindDiversionHydrographIcon(TreeNode *a_node, const Pt2i &a_pixel) {
    diversionrec *found = nullptr;
    auto consider = [&found, &a_pixel](diversionrec &a_diversion) {
        if (!found && TnIconHolds(a_diversion.hydrograph, a_pixel))
            found = &a_diversion;
    };
    auto offer = [&consider](Terminus &a_outlet) { TnOfferDiversions(a_outlet, consider); };
    TnWalkIcons(a_node, offer);
    return found;
}

Terminus *tnFindOutletHydrographIcon(TreeNode *a_node, const Pt2i &a_pixel, bool a_second) {
    Terminus *found = nullptr;
    auto offer = [&found, &a_pixel, a_second](Terminus &a_outlet) {
        if (!found && TnIconHolds(a_outlet.hydrographs[a_second ? 1 : 0], a_pixel))
            found = &a_outlet;
    };
    TnWalkIcons(a_node, offer);
    return found;
}
