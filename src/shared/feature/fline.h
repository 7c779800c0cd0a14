#pragma once

#include "zylng/geometry/Pt.h"

#include <cstdint>

// One record for the nodes, free points and vertices of a coverage.
struct fpointrec {
    Pt3d location;
    fpointrec *next = nullptr;
};

// A coverage's list of feature points, which owns them.
struct fpointlisttype {
    fpointrec *list = nullptr;
    std::int32_t numfpoints = 0;
};
