#pragma once
// The calculators a drainage feature links to, one holder per kind.
#include "Shared1/util/EGuidHolder.h"

#include <array>

// A drainage point's links: weir, detention basin, curb inlet.
struct EPointCalcGuids {
    std::array<zyl::EGuidHolder, 3> holders;
};
