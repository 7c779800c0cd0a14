#include "source/terrain/dem/DemTestRasters.h"
#include "source/terrain/dem/DtedTable.h"
#include "support/CapturedMessages.h"
#include "support/SdtsDemWriter.h"
#include "support/TestFiles.h"
#include "support/ToolRun.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

using dem_test::Import;

namespace {

class DemData : public ::testing::Test {
  protected:
    void SetUp() override { dem_test::ResetImport(); }
    void TearDown() override { dem_test::ResetImport(); }
    std::string Folder() const { return folder.Path().string(); }
    yvd_test::ScratchFolder folder;
};

const char *const kArc3x2 = "ncols 3\nnrows 2\nxllcorner 0\nyllcorner 0\ncellsize 10\n"
                            "NODATA_value -9999\n1 2 3\n4 -9999 6\n";

// A generated grid as Arc ASCII text, rows from the north.
std::string GeneratedArcGrid(int columns, int rows, const char *corner) {
    std::string text = "ncols " + std::to_string(columns) + "\nnrows " + std::to_string(rows) +
                       "\n" + corner + "\ncellsize 0.00833333333333333\nNODATA_value -9999\n";
    unsigned seed = 7;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            seed = seed * 214013 + 2531011;
            const int value = static_cast<int>((seed >> 16) & 0x7FFF) % 3000 - 200;
            text += (r == 3 && c == 4) ? "-9999" : std::to_string(value);
            text += c + 1 < columns ? ' ' : '\n';
        }
    }
    return text;
}

} // namespace

TEST_F(DemData, ArcGridRowsRunFromTheNorth) {
    folder.Write("a.asc", kArc3x2);
    const auto dem = Import(kDemImportArcAscii, Folder(), {"a.asc"});
    ASSERT_NE(dem, nullptr);
    EXPECT_EQ(dem->NumCols(), 3);
    EXPECT_EQ(dem->NumRows(), 2);
    EXPECT_EQ(dem->cells[0][1].elevation, 1) << "the file's first row is the north row";
    EXPECT_EQ(dem->cells[2][0].elevation, 6);
    EXPECT_FALSE(dem->cells[1][0].IsActive()) << "NODATA_value stays inactive";
    EXPECT_EQ(dem->GetDx(), 10);
    EXPECT_EQ(dem->GetXMin(), 5);
    EXPECT_EQ(dem->GetYMax(), 15);
    EXPECT_EQ(dem->GetName(), "a");
    EXPECT_EQ(dem->GetId(), 1);
    ASSERT_NE(dem->GetTreeItem(), nullptr);
}

TEST_F(DemData, ThinningKeepsEveryNthCell) {
    folder.Write("a.asc", kArc3x2);
    const auto dem = Import(kDemImportArcAscii, Folder(), {"a.asc"}, 2);
    ASSERT_NE(dem, nullptr);
    EXPECT_EQ(dem->NumCols(), 2);
    EXPECT_EQ(dem->NumRows(), 1);
    EXPECT_EQ(dem->cells[0][0].elevation, 4);
    EXPECT_EQ(dem->cells[1][0].elevation, 6);
    EXPECT_EQ(dem->GetDx(), 20);
}

TEST_F(DemData, WindowKeepsTheCellsInside) {
    folder.Write("a.asc", kArc3x2);
    std::vector<std::string> names{"a.asc"};
    std::int32_t resolved = 0;
    ASSERT_EQ(EDemIo::ReadDemHeaders(kDemImportArcAscii, Folder(), names, resolved), 1);
    dmImportWindow() = {15, 5, 15, 5}; // north, south, east, west: the first two columns
    ASSERT_EQ(EDemIo::ReadDemData(1, 0, kDemImportArcAscii), 1);
    const auto dem = zyl::dem::GetActiveDem();
    EXPECT_EQ(dem->NumCols(), 2);
    EXPECT_EQ(dem->GetXMax(), 15);
    EXPECT_EQ(dem->cells[1][1].elevation, 2);
}

TEST_F(DemData, AdjacentGridsJoinAndTheLaterWins) {
    folder.Write("w.asc", "ncols 2\nnrows 1\nxllcorner 0\nyllcorner 0\ncellsize 10\n"
                          "nodata_value -9999\n1 2\n");
    folder.Write("e.asc", "ncols 2\nnrows 1\nxllcorner 10\nyllcorner 0\ncellsize 10\n"
                          "nodata_value -9999\n7 8\n");
    const auto dem = Import(kDemImportArcAscii, Folder(), {"w.asc", "e.asc"});
    ASSERT_NE(dem, nullptr);
    ASSERT_EQ(dem->NumCols(), 3);
    EXPECT_EQ(dem->cells[0][0].elevation, 1);
    EXPECT_EQ(dem->cells[1][0].elevation, 7);
    EXPECT_EQ(dem->cells[2][0].elevation, 8);
    EXPECT_EQ(dem->GetName(), "w, e");
}

TEST_F(DemData, AGridThatEndsEarlyAddsNoDem) {
    folder.Write("a.asc", "ncols 3\nnrows 2\nxllcorner 0\nyllcorner 0\ncellsize 10\n"
                          "NODATA_value -9999\n1 2 3\n4 5\n");
    yvd_test::CapturedMessages log;
    EXPECT_EQ(Import(kDemImportArcAscii, Folder(), {"a.asc"}), nullptr);
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"There was an error in processing the raster "
                                                    "cells: Row 1, Column 3.  Check your ASCII "
                                                    "grid file."});
    EXPECT_EQ(zyl::dem::DemCount(), 0u);
}

TEST_F(DemData, BilValues) {
    struct Case {
        const char *header;
        std::string bytes;
        float expected;
        bool active;
    } cases[] = {
        {"BYTEORDER M\nNBITS 16\n", std::string("\x01\x02", 2), 258, true},
        {"BYTEORDER I\nNBITS 16\n", std::string("\x01\x02", 2), 513, true},
        {"BYTEORDER I\nNBITS 16\n", std::string("\xff\xff", 2), 0, false},
        {"BYTEORDER I\nNBITS 16\n", std::string("\0\0", 2), 0, true},
        {"BYTEORDER M\nNBITS 16\nPIXELTYPE SIGNEDINT\n", std::string("\xff\xfe", 2), -2, true},
        {"BYTEORDER I\nNBITS 16\nPIXELTYPE SIGNEDINT\nNODATA -2\n", std::string("\xfe\xff", 2), 0,
         false},
        {"BYTEORDER I\nNBITS 32\n", std::string("\xfe\xff\xff\xff", 4), -2, true},
        {"BYTEORDER M\nNBITS 32\nPIXELTYPE FLOAT\n", std::string("\x3f\xc0\0\0", 4), 1.5f, true},
        {"BYTEORDER I\nNBITS 8\n", std::string("\xc8", 1), 200, true},
    };
    for (const Case &c : cases) {
        dem_test::ResetImport();
        folder.Write("b.hdr", std::string(c.header) +
                                  "NROWS 1\nNCOLS 1\nULXMAP 500\nULYMAP 1000\nXDIM 10\nYDIM 10\n");
        folder.Write("b.bil", c.bytes);
        const auto dem = Import(kDemImportBil, Folder(), {"b.hdr"});
        ASSERT_NE(dem, nullptr) << c.header;
        EXPECT_EQ(dem->cells[0][0].IsActive(), c.active) << c.header;
        if (c.active) {
            EXPECT_EQ(dem->cells[0][0].elevation, c.expected) << c.header;
        }
    }
}

TEST_F(DemData, GdalReadsTheSameArcGrid) {
    const std::string path =
        folder.Write("g.asc", GeneratedArcGrid(37, 23, "xllcorner 300000\nyllcorner 4000000"))
            .string();
    const auto dem = Import(kDemImportArcAscii, Folder(), {"g.asc"});
    ASSERT_NE(dem, nullptr);
    dem_test::ExpectSameCells(*dem, dem_test::ReadWithGdal(path));
}

TEST_F(DemData, GdalReadsTheSameGridFloatAndBil) {
    folder.Write("g.asc", GeneratedArcGrid(31, 17, "xllcorner 300000\nyllcorner 4000000"));
    const std::string asc = (folder.Path() / "g.asc").string();
    const std::string flt = (folder.Path() / "b.bil").string();
    // GDAL's EHdr writer: a BIL ".hdr" with PIXELTYPE FLOAT.
    ASSERT_EQ(0,
              yvd_test::RunTool({"gdal_translate", "-q", "-of", "EHdr", "-ot", "Float32", asc, flt})
                  .status);
    auto dem = Import(kDemImportBil, Folder(), {"b.hdr"});
    ASSERT_NE(dem, nullptr);
    dem_test::ExpectSameCells(*dem, dem_test::ReadWithGdal(flt));

    // The same cells as a big-endian GridFloat with its own header.
    const auto oracle = dem_test::ReadWithGdal(asc);
    std::string bytes;
    for (const auto &value : oracle.values) {
        float f = value ? static_cast<float>(*value) : -9999.0f;
        unsigned char raw[4];
        std::memcpy(raw, &f, 4);
        for (int i = 3; i >= 0; --i)
            bytes += static_cast<char>(raw[i]);
    }
    folder.Write("f.flt", bytes);
    folder.Write("f.hdr", "ncols 31\nnrows 17\nxllcorner 300000\nyllcorner 4000000\n"
                          "cellsize 0.00833333333333333\nNODATA_value -9999\nbyteorder MSBFIRST\n");
    dem_test::ResetImport();
    dem = Import(kDemImportGridFloat, Folder(), {"f.flt"});
    ASSERT_NE(dem, nullptr);
    dem_test::ExpectSameCells(*dem, oracle);
}

TEST_F(DemData, GdalReadsTheSameDted) {
    folder.Write("g.asc", GeneratedArcGrid(
                              121, 121, "xllcorner -100.004166666667\nyllcorner 39.9958333333333"));
    const std::string dted = (folder.Path() / "g.dt0").string();
    ASSERT_EQ(0, yvd_test::RunTool({"gdal_translate", "-q", "-of", "DTED", "-a_srs", "EPSG:4326",
                                    (folder.Path() / "g.asc").string(), dted})
                     .status);
    const auto dem = Import(kDemImportDted, Folder(), {"g.dt0"});
    ASSERT_NE(dem, nullptr);
    const auto oracle = dem_test::ReadWithGdal(dted);
    dem_test::ExpectSameCells(*dem, oracle);
    // The void stays NODATA, and negative heights keep their sign.
    EXPECT_FALSE(dem->cells[4][121 - 1 - 3].IsActive());
    EXPECT_TRUE(dmDtedTable().empty());
}

TEST_F(DemData, GdalReadsTheSameUsgsDem) {
    folder.Write("g.asc", GeneratedArcGrid(
                              121, 121, "xllcorner -100.004166666667\nyllcorner 39.9958333333333"));
    const std::string usgs = (folder.Path() / "g.dem").string();
    ASSERT_EQ(0, yvd_test::RunTool({"gdal_translate", "-q", "-of", "USGSDEM", "-a_srs", "EPSG:4326",
                                    (folder.Path() / "g.asc").string(), usgs})
                     .status);
    const auto dem = Import(kDemImportUsgs, Folder(), {"g.dem"});
    ASSERT_NE(dem, nullptr);
    const auto oracle = dem_test::ReadWithGdal(usgs);
    dem_test::ExpectSameCells(*dem, oracle);
    // Arc-seconds become degrees, spaced (east - west) / columns.
    EXPECT_NEAR(dem->GetXMin(), oracle.geoTransform[0] + oracle.geoTransform[1] / 2, 1e-9);
    EXPECT_NEAR(dem->GetYMax(), oracle.geoTransform[3] + oracle.geoTransform[5] / 2, 1e-9);
    EXPECT_NEAR(dem->GetDx(), (dem->GetXMax() - dem->GetXMin()) / dem->NumCols(), 1e-12);
}

TEST_F(DemData, SdtsElevationsInFeetBecomeMetres) {
    yvd_test::SdtsDem sdts;
    sdts.rows = 3;
    sdts.columns = 4;
    sdts.left = 500015;
    sdts.top = 4200075;
    sdts.unit = "FEET";
    sdts.elevations = {100, 1, 2,      3, //
                       4,   5, 6,      7, //
                       8,   9, -32767, 32767};
    const auto catalogue = yvd_test::WriteSdtsDem(folder.Path(), sdts);
    const std::string name = catalogue.filename().string();
    auto dem = Import(kDemImportUsgs, Folder(), {name});
    ASSERT_NE(dem, nullptr);
    ASSERT_EQ(dem->NumCols(), 4);
    ASSERT_EQ(dem->NumRows(), 3);
    EXPECT_FLOAT_EQ(dem->cells[0][2].elevation, 30.48f) << "the first record is the north row";
    EXPECT_FLOAT_EQ(dem->cells[1][0].elevation, 9 * 0.3048f);
    EXPECT_FALSE(dem->cells[2][0].IsActive()) << "the void value";
    EXPECT_FALSE(dem->cells[3][0].IsActive()) << "the void value's negative";
    EXPECT_EQ(dem->GetDx(), 30);

    dem_test::ResetImport();
    dem = Import(kDemImportUsgs, Folder(), {name}, 2, 1);
    ASSERT_NE(dem, nullptr);
    EXPECT_EQ(dem->NumCols(), 2);
    EXPECT_EQ(dem->NumRows(), 2);
    EXPECT_EQ(dem->cells[0][0].elevation, 8) << "feet kept in feet";
    EXPECT_EQ(dem->cells[1][1].elevation, 2);
}

TEST_F(DemData, DtedFilesOfOtherLevelsAreRefused) {
    folder.Write("g.asc", GeneratedArcGrid(
                              121, 121, "xllcorner -100.004166666667\nyllcorner 39.9958333333333"));
    const std::string level0 = (folder.Path() / "a.dt0").string();
    ASSERT_EQ(0, yvd_test::RunTool({"gdal_translate", "-q", "-of", "DTED", "-a_srs", "EPSG:4326",
                                    (folder.Path() / "g.asc").string(), level0})
                     .status);
    std::string bytes = yvd_test::ReadWholeFile(level0);
    ASSERT_EQ(bytes[143], '0');
    bytes[143] = '1';
    folder.Write("b.dt1", bytes);
    yvd_test::CapturedMessages log;
    std::vector<std::string> names{"a.dt0", "b.dt1"};
    std::int32_t resolved = 0;
    EXPECT_EQ(EDemIo::ReadDemHeaders(kDemImportDted, Folder(), names, resolved), 1);
    EXPECT_EQ(names, std::vector<std::string>{"a.dt0"});
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"DTEDs are not the same format!"});
    EXPECT_EQ(dmDtedTable().size(), 1u);
}
