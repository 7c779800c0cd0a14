#pragma once

#include "zylng/geometry/Pt.h"

#include <vector>

// The contour lines an object caches for its active dataset, level by level.
// Freeing it is what has the lines built again. After construction each
// level's first loop holds loose segments; once sorted, every loop of a
// level is one polyline of points and holds no segments.
struct ContourListRec {
    struct Segment {
        Pt3d pt1;
        Pt3d pt2;
    };
    struct Loop {
        std::vector<Pt3d> points;
        std::vector<Segment> segments;
        // Unknown until cnLoopLength measures it.
        double length = -999.0;
        bool closed = false;
    };
    struct Value {
        double level = 0.0;
        std::vector<Loop> looplist;
    };
    std::vector<Value> values;
    bool sorted = false;
};
