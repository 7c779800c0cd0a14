#pragma once

#include "source/terrain/dem/DemImportState.h"

#include <array>
#include <string>

namespace zyl::dem {
class demrecord;
}

// A USGS DEM in SDTS form: ISO 8211 modules that share a prefix.

struct SdtsPoint {
    double x = 0;
    double y = 0;
};

// South-west, north-west, north-east, south-east.
using SdtsCorners = std::array<SdtsPoint, 4>;

int sdtsReadIden(const std::string &a_prefix, std::string &a_title);
int sdtsReadDdsh(const std::string &a_prefix, bool &a_feet);
int sdtsReadDdom(const std::string &a_prefix, int &a_d1, int &a_d2);
int sdtsReadIref(const std::string &a_prefix, double &a_xhrs, double &a_yhrs, double &a_xorg,
                 double &a_yorg, double &a_sfax, double &a_sfay);
int sdtsReadXrefText(const std::string &a_prefix, std::string &a_name, int &a_zone,
                     std::string &a_datum, std::string &a_document);
bool sdtsReadXref(const std::string &a_prefix, zyl::ECoordinateSystemOld &a_coordSys);
int sdtsReadSpdm(const std::string &a_prefix, SdtsCorners &a_corners, double a_dx, double a_dy);
int sdtsReadLdef(const std::string &a_prefix, int &a_rows, int &a_columns);

// The elevations of the cell module into the DEM, every a_thinning-th
// cell; a_unit 0 meters, 1 feet.
struct SdtsCellGrid {
    double x0 = 0, y0 = 0, dx = 0, dy = 0;
    int rows = 0, columns = 0;
    int d1 = 0, d2 = 0;
    bool feet = false;
    std::string title; // shown with the progress
};
int sdtsReadCel0(zyl::dem::demrecord &a_dem, const std::string &a_prefix,
                 const SdtsCellGrid &a_grid, int a_thinning, int a_unit);
int sdtsReadDem(zyl::dem::demrecord &a_dem, const std::string &a_prefix, int a_unit,
                int a_thinning);

// The header stage: cell sizes, coordinate system, extents and counts.
bool sdtsReadDemHeader(const std::string &a_prefix, demheaderrec &a_header);
