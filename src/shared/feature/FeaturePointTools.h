#pragma once
// The single-click tools that add a vertex to an arc or a feature point to
// a coverage, at a world location already found under the cursor.
#include "shared/feature/ArcPick.h"
#include "shared/feature/fline.h"

inline constexpr const char *kFeaturePointExistsText =
    "Error: feature point already exists at that location.";

// A vertex on the picked arc (the existing one when one is already at the
// location), snapped onto the segment when asked. None when the coverage
// (null: the active one) has no nodes, when a feature point of the active
// coverage is already there (told to the user) or when no arc was picked.
fpointrec *feInsertVertexAtLocation(const Pt3d &a_location, const ArcPick &a_pick, bool a_snap,
                                    zyl::coveragerec *a_coverage, farcrec *&a_arc);
// On a picked arc a node (splitting the arc there, or made of a vertex that
// is already there), else a free point at the coverage's elevation. The
// result is then the only selected item; none when a free point of the
// coverage exists and a feature point is already at the location.
fpointrec *feCreatePointAtLocation(const Pt3d &a_location, const ArcPick &a_pick,
                                   zyl::coveragerec *a_coverage);
