#pragma once
// Building polygons with holes from the arcs of a coverage, and rebuilding
// the holes of the universal polygon after deletions. UI thread only: the
// working state is process-wide.
#include "shared/feature/fline.h"

#include <functional>

// Builds polygons from the selected arcs, or, with none selected, from every
// arc that is not a stream (asking first unless quiet). False when the user
// declined or the build failed; the warning is shown only when not quiet
// and the user had selected the arcs. Every arc ends unselected.
bool feBuildPolysFromSelectedArcs(bool a_quiet, zyl::coveragerec *a_coverage);
// 1 when every start node was used up, 0 when there was none at all or
// Escape stopped the build.
int feBuildPolygons(zyl::coveragerec *a_coverage);
// Lowers the suppress switch and rebuilds the universal polygon's holes.
void feUpdateUniversalPolygon(zyl::coveragerec *a_coverage);
void feiUpdateUniversalPolygon(zyl::coveragerec *a_coverage);

// Told true before and false after a rebuild of the universal polygon.
std::function<void(bool)> &feUniversalPolygonChangeHook();
void feCallChangeHook(bool a_before);

// Asked between the start nodes of a build; true stops it. By default the
// Escape key.
std::function<bool()> &feBuildCancelRequest();
