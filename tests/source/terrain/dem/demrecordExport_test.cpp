#include "source/terrain/dem/demrecord.h"

#include "Shared1/latlon/GisSdkLayers.h"
#include "Shared1/latlon/LaLatlon.h"
#include "source/terrain/dem/DemTestRasters.h"
#include "support/TestFiles.h"
#include "support/ToolRun.h"

#include <gtest/gtest.h>

TEST(demrecordExport, NodataAndDepressionCellsAreWrittenAsMinus9999TopRowFirst) {
    yvd_test::ScratchFolder folder;
    // 3 columns, 2 rows of spacing 10, centres from (5, 5).
    zyl::dem::demrecord dem(2, 3, 25, 5, 15, 5, 10, 10, "e", false);
    const float south[] = {1, 2, 3}, north[] = {4, 5, 6};
    for (int c = 0; c < 3; ++c) {
        dem.cells[c][0].SetElevation(south[c]);
        dem.cells[c][1].SetElevation(north[c]);
    }
    dem.cells[1][0].flags = 0;                          // NODATA
    dem.cells[2][1].flags |= zyl::dem::kCellDepression; // a depression
    // Elevations go out in metres unless the horizontal unit already is.
    const double factor = zyl::LaLatlon::CurrentCoordSys().HorizUnits() == 2 ? 1 : 0.3048;
    for (int format : {GM_EXPORT_ELEV_ARC_ASCII, GM_EXPORT_ELEV_GEOTIFF}) {
        const std::string path =
            (folder.Path() / (format == GM_EXPORT_ELEV_GEOTIFF ? "e.tif" : "e.asc")).string();
        ASSERT_TRUE(dem.ExportThroughGisSdk(path, format, 0)) << format;
        ASSERT_EQ(0, yvd_test::RunTool({"gdalinfo", "-nomd", "-norat", path}).status);
        const auto raster = dem_test::ReadWithGdal(path);
        ASSERT_EQ(raster.columns, 3);
        ASSERT_EQ(raster.rows, 2);
        EXPECT_EQ(raster.geoTransform[0], 0);
        EXPECT_EQ(raster.geoTransform[3], 20);
        EXPECT_FLOAT_EQ(raster.At(0, 0).value_or(0), 4 * factor) << "the top row comes first";
        EXPECT_FLOAT_EQ(raster.At(1, 0).value_or(0), 5 * factor);
        EXPECT_EQ(raster.At(2, 0), std::nullopt) << "the depression";
        EXPECT_FLOAT_EQ(raster.At(0, 1).value_or(0), 1 * factor);
        EXPECT_EQ(raster.At(1, 1), std::nullopt) << "the NODATA cell";
    }
    const std::string text = yvd_test::ReadWholeFile(folder.Path() / "e.asc");
    EXPECT_NE(text.find("-9999"), std::string::npos);
    EXPECT_FALSE(dem.ExportThroughGisSdk((folder.Path() / "e.x").string(), 99, 0));
}
