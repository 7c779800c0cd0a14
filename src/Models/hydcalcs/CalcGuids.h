#pragma once
// The calculators a drainage feature links to, one holder per kind. (A
// basin polygon links to one rational method calculator by a lone holder.)
#include "Shared1/util/EGuidHolder.h"

#include <array>

// A drainage point's links: weir, detention basin, curb inlet.
struct EPointCalcGuids {
    std::array<zyl::EGuidHolder, 3> holders;
};

// A stream arc's links: channel, channel lining, riprap, curb and gutter.
struct EArcCalcGuids {
    std::array<zyl::EGuidHolder, 4> holders;
};
