#pragma once
// Sums over the hydrologic tree: the basin area at and upstream of an
// outlet (with area-weighted basin parameters), and the area upstream of
// the selected outlets. Each node with an outlet keeps its subtotal in the
// outlet record.
struct TreeNode;
struct Terminus;

// Set while a walk is at or below the target outlet's node; the
// contributing-area walk shares it. Clear between top-level calls.
bool &seTreeSumInsideFlag();

// The area (in the model kind's area unit) of the basins at and upstream of
// the target under the node. The weighted sums given are added to: area
// times the first, the second, and the method-chosen basin parameter.
// Callers divide them by the result when it is not 0.
double seSumTreeValues(TreeNode *a_node, const Terminus *a_target, double *a_sum1, double *a_sum2,
                       double *a_sum3, int a_modelKind);
// The base-unit area of the basins at and upstream of every outlet whose
// drainage vertex is selected, each basin counted once.
double seSumSelectedOutletAreas(TreeNode *a_node);
