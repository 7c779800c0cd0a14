#pragma once
// What the meshers take and the polygon text file they can be read from.
// Outer boundaries run clockwise and holes counter-clockwise, open (the first
// point is not repeated): the area to mesh lies to the right of travel.
#include "zylng/geometry/Pt.h"

#include <string>
#include <vector>

namespace zyl {

struct MeMultiPolyMesherInput {
    // Outer boundary of each polygon; at least one.
    std::vector<std::vector<Pt3d>> oPolys;
    // Empty, or the holes of each polygon (a list that may itself be empty).
    std::vector<std::vector<std::vector<Pt3d>>> iPolys;
    // Empty (1.0 for every polygon), or one size bias per polygon.
    std::vector<double> bias;
    // Refine points with their sizes and flags; the meshers store them but
    // they leave the mesh unchanged.
    std::vector<Pt3d> refPts;
    std::vector<double> refSizes;
    std::vector<int> refFlags;
};

// Reads "BEGIN_POLYGON", "OUTSIDE n x y ..." and "INSIDE n x y ..." words;
// other words are skipped. Both lists are emptied first and stay empty when
// the file cannot be opened. Reading stops at the first number that cannot be
// read, keeping the points read before it; a block before any "BEGIN_POLYGON"
// starts a polygon of its own.
void meReadPolygons(const std::string &a_fileName, std::vector<std::vector<Pt3d>> &a_outer,
                    std::vector<std::vector<std::vector<Pt3d>>> &a_inner);

} // namespace zyl
