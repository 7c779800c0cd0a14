#pragma once
// The first part of the node records that coordinate-system holders and the
// feature lines keep: a count and two lists, which the records' own
// initialisers reset through NodeRecordHeadInit.
#include "zylng/geometry/Pt.h"

#include <cstdint>
#include <vector>

struct NodeRecordHead {
    std::int32_t count = 0;
    std::vector<double> numbers;
    std::vector<Pt3d> points;
};

inline void NodeRecordHeadInit(NodeRecordHead &a_head) {
    a_head.count = 0;
    a_head.numbers.resize(0);
    a_head.points.clear();
}
