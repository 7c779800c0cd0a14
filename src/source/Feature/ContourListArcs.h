#pragma once

#include <functional>

struct ContourListRec;
namespace zyl {
class coveragerec;
}

// feRefreshCoverageAtts: refreshes a coverage's arc attributes by its type;
// an empty hook does nothing until coverage attribute editing installs it.
std::function<void(zyl::coveragerec *)> &feRefreshCoverageAttsHook();

// Adds the contour lines to the coverage as arcs: one per pair of consecutive points of a joined
// list, one per segment of a loose one. Nodes where exactly two arcs meet then become vertices, the
// arcs and nodes are put in order, the attributes refreshed and the feature display redrawn.
void feContourListToArcs(zyl::coveragerec &coverage, const ContourListRec &contours);
