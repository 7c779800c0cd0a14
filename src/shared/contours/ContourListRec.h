#pragma once

#include "zylng/geometry/Pt.h"

#include <vector>

// The contour lines an object caches for its active dataset, level by level.
// Freeing it is what has the lines built again. Until its segments are
// joined, each line holds loose segments as pairs of points (0, 1), (2, 3),
// ...; once joined, each line is one polyline.
struct ContourListRec {
    struct Level {
        std::vector<std::vector<Pt3d>> lines;
    };
    std::vector<Level> levels;
    bool joined = false;
};
