#pragma once

#include <cstdint>

// The DEM smoothing options, kept while the program runs.
struct DemSmoothOptions {
    std::int32_t filterSize = 3;
    std::int32_t iterations = 1;
    unsigned char storeCurrent = 1;
    double maxChange = 0.5;
    double filterRatio = 0.25;
};

DemSmoothOptions &dmSmoothOptions();
