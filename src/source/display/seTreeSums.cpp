#include "source/display/seTreeSums.h"

#include "source/Hydrology/HydroTree.h"
#include "source/Hydrology/gssha/bsBasinArea.h"
#include "source/display/seSelectionLists.h"

namespace {

// The basin parameter the method selector chooses; none outside 0..4.
bool SeMethodParameter(const DrainageUnit &a_basin, double &a_value) {
    if (a_basin.methodSelector < 0 || a_basin.methodSelector > 4)
        return false;
    a_value = a_basin.methodParameters[a_basin.methodSelector];
    return true;
}

bool &SeSelectedSumInsideFlag() {
    static bool inside = false;
    return inside;
}

template <typename NodeSum> double SeSumChildren(TreeNode *a_node, NodeSum a_sum) {
    double total = 0;
    for (TreeNode *child = a_node->firstChild.get(); child; child = child->nextSibling.get())
        total += a_sum(child);
    return total;
}

} // namespace

bool &seTreeSumInsideFlag() {
    static bool inside = false;
    return inside;
}

double seSumTreeValues(TreeNode *a_node, const Terminus *a_target, double *a_sum1, double *a_sum2,
                       double *a_sum3, int a_modelKind) {
    bool &inside = seTreeSumInsideFlag();
    Terminus *outlet = a_node->outlet;
    const bool isTarget = outlet && outlet == a_target;
    if (isTarget)
        inside = true;
    double total = SeSumChildren(a_node, [&](TreeNode *a_child) {
        return seSumTreeValues(a_child, a_target, a_sum1, a_sum2, a_sum3, a_modelKind);
    });
    if (outlet) {
        if (inside)
            for (const auto &basin : outlet->basins) {
                const double area = bsGetBasinArea(*basin, a_modelKind);
                total += area;
                if (a_sum1)
                    *a_sum1 += area * basin->weightedParameters[0];
                if (a_sum2)
                    *a_sum2 += area * basin->weightedParameters[1];
                double chosen = 0;
                if (a_sum3 && SeMethodParameter(*basin, chosen))
                    *a_sum3 += area * chosen;
            }
        outlet->nodeTotal = total;
    }
    if (isTarget)
        inside = false;
    return total;
}

double seSumSelectedOutletAreas(TreeNode *a_node) {
    // Entering a selected outlet's node sets the flag and leaving it restores
    // what it was, so an upstream selected outlet does not end the count of
    // a downstream one.
    bool &inside = SeSelectedSumInsideFlag();
    Terminus *outlet = a_node->outlet;
    const bool wasInside = inside;
    if (outlet && outlet->vertex && seIsNodeSelected(outlet->vertex))
        inside = true;
    double total = SeSumChildren(a_node, seSumSelectedOutletAreas);
    if (outlet) {
        if (inside)
            for (const auto &basin : outlet->basins)
                total += basin->area;
        outlet->nodeTotal = total;
    }
    inside = wasInside;
    return total;
}
