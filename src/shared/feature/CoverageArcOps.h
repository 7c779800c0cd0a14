#pragma once
// Operations over a whole coverage: duplicate arcs, switching points and
// nodes, removing polygons, clearing and deleting coverages.
#include "shared/feature/fline.h"

#include <vector>

namespace zyl {
struct coveragelisttype;
}

// Whether removing a polygon rebuilds the universal polygon at once. A
// caller that wants to learn whether a rebuild is due turns `allow` off and
// reads it back: the removal turns it on instead of rebuilding. `suppress`
// holds rebuilds off during bulk edits until feUpdateUniversalPolygon.
struct UniversalPolygonSwitches {
    bool allow = true;
    bool suppress = false;
};
UniversalPolygonSwitches &feUniversalPolygonSwitches();
void feSuppressUniversalPolygonUpdate();

// The pointer then designates the new record.
void feSwitchPointNode(zyl::coveragerec *a_coverage, fpointrec *&a_point, bool a_toNode);
// Appends, sorts by address and drops repeats.
void feGetOtherArcsAtNode(const farcrec *a_exclude, std::vector<farcrec *> &a_arcs,
                          const fpointrec *a_node);
void feGetArcPoints(const farcrec *a_arc, std::vector<Pt3d> &a_points, int *a_count);
void feRemoveDuplicateArcs(zyl::coveragerec *a_coverage, bool a_showProgress);
void feUnlinkPoly(zyl::coveragerec *a_coverage, fpolyrec *&a_poly);
void feDeleteAllPolygons(zyl::coveragerec *a_coverage);
void feResetPolygons(zyl::coveragerec *a_coverage);
void feClearCoverage(zyl::coveragerec *a_coverage, int a_unused, bool a_noDefaultPolygon);
void feDeleteCoverage(zyl::coveragerec *a_coverage, zyl::coveragelisttype *a_list);
void feFreeCoverage(zyl::coveragerec *&a_coverage, zyl::coveragelisttype *a_list);
// -1 when there is none.
int feComputeMaxPointOrNodeId(const zyl::coveragerec *a_coverage, bool a_nodes);
