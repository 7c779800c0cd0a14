#include "source/Hydrology/tiContributingArea.h"

#include "source/Hydrology/HydroTree.h"
#include "source/Hydrology/gssha/bsBasinArea.h"
#include "source/Hydrology/tiDiversionRatio.h"
#include "source/display/seTreeSums.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double kTiAreaTolerance = 1e-6;

bool &TiAdjustmentInsideFlag() {
    static bool inside = false;
    return inside;
}

// The outlets whose contributing area is being computed. Diversions that
// lead round in a loop would otherwise ask for the same area for ever; an
// outlet already being computed gives its basin area without diversions.
std::vector<const Terminus *> &TiOutletsInProgress() {
    static std::vector<const Terminus *> outlets;
    return outlets;
}

// A nested contributing area, with the adjustment flag kept around it.
double TiNestedContributingArea(TreeNode *a_node, Terminus *a_outlet, int a_modelKind) {
    const bool saved = TiAdjustmentInsideFlag();
    const double area = tiGetContributingArea(a_node, a_outlet, a_modelKind);
    TiAdjustmentInsideFlag() = saved;
    return area;
}

double TiAdjustmentAtNode(TreeNode *a_node, const Terminus *a_target, int a_modelKind) {
    Terminus *outlet = a_node->outlet;
    double change = 0;
    for (const auto &basin : outlet->basins)
        for (const auto &diversion : basin->diversions)
            change -= bsGetBasinArea(*basin, a_modelKind) * tiDiversionRatio(*diversion);
    if (outlet != a_target)
        for (const auto &diversion : outlet->leavingDiversions)
            change -= TiNestedContributingArea(a_node, outlet, a_modelKind) *
                      tiDiversionRatio(*diversion);
    for (const auto &diversion : outlet->arrivingDiversions) {
        const double ratio = tiDiversionRatio(*diversion);
        if (diversion->sourceBasin) {
            change += bsGetBasinArea(*diversion->sourceBasin, a_modelKind) * ratio;
        } else if (diversion->sourceOutlet) {
            HydroTree *tree = tiGetActiveTree();
            TreeNode *source =
                tree ? tree::FindTreeNode(&tree->root, diversion->sourceOutlet) : nullptr;
            if (source)
                change +=
                    TiNestedContributingArea(source, diversion->sourceOutlet, a_modelKind) * ratio;
        }
    }
    return change;
}

} // namespace

double tiGetContributingArea(TreeNode *a_node, Terminus *a_target, int a_modelKind) {
    if (std::fabs(a_target->contributingArea) > kTiAreaTolerance)
        return a_target->contributingArea;
    // The subtree sum leaves every node's partial sum on its outlet record.
    const double area = seSumTreeValues(a_node, a_target, nullptr, nullptr, nullptr, a_modelKind);
    if (std::fabs(area) <= kTiAreaTolerance)
        return 0;
    auto &inProgress = TiOutletsInProgress();
    if (std::find(inProgress.begin(), inProgress.end(), a_target) != inProgress.end())
        return area;
    inProgress.push_back(a_target);
    const double adjustment = tiGetDiversionAreaAdjustment(a_node, a_target, a_modelKind);
    inProgress.pop_back();
    a_target->contributingArea = area + adjustment;
    return a_target->contributingArea;
}

double tiGetDiversionAreaAdjustment(TreeNode *a_node, const Terminus *a_target, int a_modelKind) {
    bool &inside = TiAdjustmentInsideFlag();
    Terminus *outlet = a_node->outlet;
    const bool isTarget = outlet && outlet == a_target;
    if (isTarget)
        inside = true;
    double change = 0;
    for (TreeNode *child = a_node->firstChild.get(); child; child = child->nextSibling.get())
        change += tiGetDiversionAreaAdjustment(child, a_target, a_modelKind);
    if (outlet && inside)
        change += TiAdjustmentAtNode(a_node, a_target, a_modelKind);
    if (isTarget)
        inside = false;
    return change;
}
