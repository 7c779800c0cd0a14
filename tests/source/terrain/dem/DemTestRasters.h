#pragma once
// Helpers of the DEM import tests: outside tools run from an argument list,
// the import's messages collected, an import run end to end, and GDAL's
// reading of the same file as the oracle.
#include "source/terrain/dem/DemImportState.h"
#include "source/terrain/dem/DemList.h"
#include "source/terrain/dem/EDemIo.h"
#include "source/terrain/dem/demrecord.h"

#include <gdal.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace dem_test {

inline void ResetImport() {
    dmDeleteAllDemData();
    dmImportWindow() = {};
}

// Reads the headers and then the cells of the files, with the window
// enclosing all rasters; the new active DEM, or none.
inline std::shared_ptr<zyl::dem::demrecord> Import(std::int32_t a_kind, const std::string &a_folder,
                                                   std::vector<std::string> a_names,
                                                   std::int32_t a_thinning = 1,
                                                   std::int32_t a_unit = 0) {
    std::int32_t resolved = -1;
    if (EDemIo::ReadDemHeaders(a_kind, a_folder, a_names, resolved) < 1)
        return {};
    dmImportWindow() = dmiUnionOfRasters();
    const std::int32_t kind = a_kind == kDemImportUsgs ? resolved : a_kind;
    if (!EDemIo::ReadDemData(a_thinning, a_unit, kind))
        return {};
    dmImportRasters().clear();
    return zyl::dem::GetActiveDem();
}

// A raster as GDAL reads it: rows from the north, empty for no data.
struct OracleRaster {
    int columns = 0, rows = 0;
    double geoTransform[6] = {};
    std::vector<std::optional<double>> values;
    std::optional<double> At(int a_col, int a_rowFromNorth) const {
        return values[static_cast<std::size_t>(a_rowFromNorth) * columns + a_col];
    }
};

inline OracleRaster ReadWithGdal(const std::string &a_path) {
    GDALAllRegister();
    OracleRaster raster;
    GDALDatasetH dataset = GDALOpen(a_path.c_str(), GA_ReadOnly);
    EXPECT_NE(dataset, nullptr) << a_path;
    if (!dataset)
        return raster;
    raster.columns = GDALGetRasterXSize(dataset);
    raster.rows = GDALGetRasterYSize(dataset);
    GDALGetGeoTransform(dataset, raster.geoTransform);
    GDALRasterBandH band = GDALGetRasterBand(dataset, 1);
    int hasNoData = 0;
    const double noData = GDALGetRasterNoDataValue(band, &hasNoData);
    std::vector<double> values(static_cast<std::size_t>(raster.columns) * raster.rows);
    EXPECT_EQ(GDALRasterIO(band, GF_Read, 0, 0, raster.columns, raster.rows, values.data(),
                           raster.columns, raster.rows, GDT_Float64, 0, 0),
              CE_None);
    for (double value : values)
        raster.values.push_back(hasNoData && value == noData ? std::nullopt
                                                             : std::optional<double>(value));
    GDALClose(dataset);
    return raster;
}

// Every cell of the DEM against the oracle, the DEM's row 0 being the
// oracle's last row.
inline void ExpectSameCells(const zyl::dem::demrecord &a_dem, const OracleRaster &a_oracle,
                            double a_tolerance = 0) {
    ASSERT_EQ(a_dem.NumCols(), a_oracle.columns);
    ASSERT_EQ(a_dem.NumRows(), a_oracle.rows);
    int differences = 0;
    for (int c = 0; c < a_oracle.columns; ++c)
        for (int r = 0; r < a_oracle.rows; ++r) {
            const auto expected = a_oracle.At(c, a_oracle.rows - 1 - r);
            const auto &cell = a_dem.cells[c][r];
            const bool same =
                expected ? cell.IsActive() && std::fabs(cell.elevation - *expected) <= a_tolerance
                         : !cell.IsActive();
            if (!same && ++differences < 5)
                ADD_FAILURE() << "cell " << c << ", " << r << ": " << cell.elevation << " active "
                              << cell.IsActive() << " against "
                              << (expected ? std::to_string(*expected) : "no data");
        }
    EXPECT_EQ(differences, 0);
}

} // namespace dem_test
