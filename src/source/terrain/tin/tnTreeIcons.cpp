#include "source/terrain/tin/tnTreeIcons.h"

#include "source/Hydrology/HydroTree.h"
#include "source/display/seScreenGeometry.h"

#include <cmath>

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
