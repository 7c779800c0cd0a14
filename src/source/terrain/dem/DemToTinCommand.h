#pragma once

#include <cstdint>

// The options of DEM > DEM->TIN, kept while the program runs.
struct DemToTinOptions {
    bool triangulate = true;
    bool deleteDem = false;
    // The rank a cell must exceed to become a vertex (Filtered only).
    std::int32_t filterRank = 5;
};

DemToTinOptions &dmDemToTinOptions();

// The conversion of DEM > DEM->TIN > All (a_filtered false) or Filtered
// with the chosen options: on failure the new TIN goes and "Could not
// convert DEM." is shown; after success the DEM goes when asked and the
// project is marked modified. Without an active DEM nothing happens.
void dmConvertDemToTin(bool a_filtered, const DemToTinOptions &a_options);
