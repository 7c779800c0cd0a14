#pragma once
// GDAL's own warp of a DEM, as the reference the forward mapping is held to.
#include "source/terrain/dem/demrecord.h"

#include <gdal.h>
#include <gdal_utils.h>
#include <ogr_srs_api.h>

#include <string>
#include <vector>

namespace yvd_test {

inline constexpr float kWarpNoData = -9999;

// The elevations of the target DEM's lattice warped bilinearly from the
// source DEM, rows from the north; empty when GDAL fails.
inline std::vector<float> WarpBilinear(const zyl::dem::demrecord &a_source,
                                       const std::string &a_sourceSrs,
                                       const zyl::dem::demrecord &a_target,
                                       const std::string &a_targetSrs) {
    GDALAllRegister();
    GDALDriverH memory = GDALGetDriverByName("MEM");
    const int cols = a_source.NumCols(), rows = a_source.NumRows();
    GDALDatasetH source = GDALCreate(memory, "", cols, rows, 1, GDT_Float32, nullptr);
    double transform[6] = {a_source.GetXMin() - a_source.GetDx() / 2,
                           a_source.GetDx(),
                           0,
                           a_source.GetYMax() + a_source.GetDy() / 2,
                           0,
                           -a_source.GetDy()};
    GDALSetGeoTransform(source, transform);
    OGRSpatialReferenceH srs = OSRNewSpatialReference(nullptr);
    OSRSetFromUserInput(srs, a_sourceSrs.c_str());
    GDALSetSpatialRef(source, srs);
    OSRDestroySpatialReference(srs);
    std::vector<float> cells(static_cast<std::size_t>(cols) * rows);
    for (int col = 0; col < cols; ++col)
        for (int row = 0; row < rows; ++row)
            cells[static_cast<std::size_t>(rows - 1 - row) * cols + col] =
                a_source.cells[col][row].elevation;
    CPLErr written = GDALRasterIO(GDALGetRasterBand(source, 1), GF_Write, 0, 0, cols, rows,
                                  cells.data(), cols, rows, GDT_Float32, 0, 0);

    const auto text = [](double a_value) { return std::to_string(a_value); };
    const double dx = a_target.GetDx(), dy = a_target.GetDy();
    std::vector<std::string> arguments = {"-of",
                                          "MEM",
                                          "-r",
                                          "bilinear",
                                          "-t_srs",
                                          a_targetSrs,
                                          "-dstnodata",
                                          text(kWarpNoData),
                                          "-te",
                                          text(a_target.GetXMin() - dx / 2),
                                          text(a_target.GetYMin() - dy / 2),
                                          text(a_target.GetXMax() + dx / 2),
                                          text(a_target.GetYMax() + dy / 2),
                                          "-ts",
                                          std::to_string(a_target.NumCols()),
                                          std::to_string(a_target.NumRows())};
    std::vector<char *> argv;
    for (std::string &argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    GDALWarpAppOptions *options = GDALWarpAppOptionsNew(argv.data(), nullptr);
    GDALDatasetH warped =
        written == CE_None ? GDALWarp("", nullptr, 1, &source, options, nullptr) : nullptr;
    GDALWarpAppOptionsFree(options);
    std::vector<float> result;
    if (warped) {
        result.resize(static_cast<std::size_t>(a_target.NumCols()) * a_target.NumRows());
        if (GDALRasterIO(GDALGetRasterBand(warped, 1), GF_Read, 0, 0, a_target.NumCols(),
                         a_target.NumRows(), result.data(), a_target.NumCols(), a_target.NumRows(),
                         GDT_Float32, 0, 0) != CE_None)
            result.clear();
        GDALClose(warped);
    }
    GDALClose(source);
    return result;
}

} // namespace yvd_test
