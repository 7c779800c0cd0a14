#include "source/terrain/dem/DemTestRasters.h"
#include "support/CapturedMessages.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

namespace {

class DemHeaders : public ::testing::Test {
  protected:
    void SetUp() override { dem_test::ResetImport(); }
    void TearDown() override { dem_test::ResetImport(); }

    int Read(std::int32_t kind, std::vector<std::string> &names) {
        std::int32_t resolved = -1;
        return EDemIo::ReadDemHeaders(kind, folder.Path().string(), names, resolved);
    }
    yvd_test::ScratchFolder folder;
};

} // namespace

TEST_F(DemHeaders, ArcExtentsAreCellCentres) {
    struct Case {
        const char *x, *y;
        double xMin, xMax, yMin, yMax;
    } cases[] = {{"xllcorner", "yllcorner", 5, 25, 5, 15},
                 {"xllcenter", "yllcenter", 0, 20, 0, 10}};
    for (const Case &c : cases) {
        dmImportRasters().clear();
        folder.Write("a.asc", std::string("ncols 3\nNROWS 2\n") + c.x + " 0\n" + c.y +
                                  " 0\ncellsize 10\nNODATA_value -9999\n1 2 3\n4 5 6\n");
        std::vector<std::string> names{"a.asc"};
        ASSERT_EQ(Read(kDemImportArcAscii, names), 1) << c.x;
        const demheaderrec &h = dmImportRasters().front();
        EXPECT_EQ(h.xMin, c.xMin);
        EXPECT_EQ(h.xMax, c.xMax);
        EXPECT_EQ(h.yMin, c.yMin);
        EXPECT_EQ(h.yMax, c.yMax);
        EXPECT_EQ(h.noDataValue, -9999);
        EXPECT_EQ(h.numProfiles, 3);
    }
}

TEST_F(DemHeaders, ArcHeaderWithoutNodataLineIsRefused) {
    folder.Write("a.asc",
                 "ncols 3\nnrows 2\nxllcorner 0\nyllcorner 0\ncellsize 10\n1 2 3\n4 5 6\n");
    yvd_test::CapturedMessages log;
    std::vector<std::string> names{"a.asc"};
    EXPECT_EQ(Read(kDemImportArcAscii, names), 0);
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"Error Reading Arc ASCII Grid file"});
    EXPECT_TRUE(names.empty());
}

TEST_F(DemHeaders, GrassEdgesBecomeCentres) {
    std::string cells;
    for (int i = 0; i < 50; ++i)
        cells += "1 ";
    folder.Write("g.asc", "north: 100\nsouth: 0\neast: 50\nwest: 0\nrows: 10\ncols: 5\n" + cells);
    std::vector<std::string> names{"g.asc"};
    ASSERT_EQ(Read(kDemImportGrass, names), 1);
    const demheaderrec &h = dmImportRasters().front();
    EXPECT_EQ(h.dx, 10);
    EXPECT_EQ(h.dy, 10);
    EXPECT_EQ(h.xMin, 5);
    EXPECT_EQ(h.xMax, 45);
    EXPECT_EQ(h.yMin, 5);
    EXPECT_EQ(h.yMax, 95);
}

TEST_F(DemHeaders, CellSizesMustAgreeWithinOneCall) {
    const auto grid = [](const char *cellsize) {
        return std::string("ncols 1\nnrows 1\nxllcorner 0\nyllcorner 0\ncellsize ") + cellsize +
               "\nnodata_value -9999\n1\n";
    };
    folder.Write("a.asc", grid("10"));
    folder.Write("b.asc", grid("10.0000001"));
    folder.Write("c.asc", grid("10.1"));
    yvd_test::CapturedMessages log;
    std::vector<std::string> names{"a.asc", "b.asc", "c.asc"};
    EXPECT_EQ(Read(kDemImportArcAscii, names), 2);
    EXPECT_EQ(names, (std::vector<std::string>{"a.asc", "b.asc"}));
    EXPECT_EQ(log.Texts(),
              std::vector<std::string>{
                  "The raster cellsizes are not consistent.  All rasters must have the "
                  "same cell size (resolution)."});
}

TEST_F(DemHeaders, UnreadableFileIsLeftOutAndLaterFilesRead) {
    const std::string grid = "ncols 1\nnrows 1\nxllcorner 0\nyllcorner 0\ncellsize 1\n"
                             "nodata_value -9999\n1\n";
    folder.Write("a.asc", grid);
    folder.Write("c.asc", grid);
    yvd_test::CapturedMessages log;
    std::vector<std::string> names{"a.asc", "missing.asc", "c.asc"};
    EXPECT_EQ(Read(kDemImportArcAscii, names), 2);
    EXPECT_EQ(names, (std::vector<std::string>{"a.asc", "c.asc"}));
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"Cannot open raster file."});
}

TEST_F(DemHeaders, BilGeoreferenceWithoutWorldFile) {
    folder.Write("b.hdr", "BYTEORDER M\nNROWS 3\nNCOLS 4\nNBITS 16\nULXMAP 500\nULYMAP 1000\n"
                          "XDIM 10\nYDIM 10\n");
    folder.Write("b.bil", std::string(24, '\0'));
    std::vector<std::string> names{"b.hdr"};
    ASSERT_EQ(Read(kDemImportBil, names), 1);
    const demheaderrec &h = dmImportRasters().front();
    EXPECT_EQ(h.xMin, 495);
    EXPECT_EQ(h.yMax, 1005);
    EXPECT_EQ(h.xMax, 525);
    EXPECT_EQ(h.yMin, 985);
    EXPECT_EQ(h.bigEndian, 1);
    EXPECT_EQ(h.noDataValue, 65535) << "no keyword: only the 65535 code";
}

TEST_F(DemHeaders, BilWorldFileAndNoDataKeyword) {
    folder.Write("b.hdr", "byteorder i\nnrows 3\nncols 4\nnbits 16\npixeltype signedint\n"
                          "nodata -32768\n");
    folder.Write("b.blw", "30\n0\n0\n-30\n1000\n2000\n");
    folder.Write("b.bil", std::string(24, '\0'));
    std::vector<std::string> names{"b.hdr"};
    ASSERT_EQ(Read(kDemImportBil, names), 1);
    const demheaderrec &h = dmImportRasters().front();
    EXPECT_EQ(h.xMin, 1015);
    EXPECT_EQ(h.yMax, 1985);
    EXPECT_EQ(h.yMin, 1925);
    EXPECT_EQ(h.noDataValue, -32768);
    EXPECT_EQ(h.pixelType, kBilPixelSigned);
    EXPECT_EQ(h.bigEndian, 0);
}

TEST_F(DemHeaders, GridFloatByteOrderHeedsCase) {
    struct Case {
        const char *line;
        int bigEndian;
    } cases[] = {{"byteorder LSBFIRST\n", 0},
                 {"byteorder lsbfirst\n", 1},
                 {"byteorder MSBFIRST\n", 1},
                 {"", 0}};
    for (const Case &c : cases) {
        dmImportRasters().clear();
        folder.Write("f.hdr", std::string("ncols 2\nnrows 1\nxllcorner 0\nyllcorner 0\n"
                                          "cellsize 1\nNODATA_value -9999\n") +
                                  c.line);
        folder.Write("f.flt", std::string(8, '\0'));
        std::vector<std::string> names{"f.flt"};
        ASSERT_EQ(Read(kDemImportGridFloat, names), 1) << c.line;
        EXPECT_EQ(dmImportRasters().front().bigEndian, c.bigEndian) << c.line;
        EXPECT_EQ(dmImportRasters().front().yMax, 0.5);
    }
}

TEST_F(DemHeaders, ForgedCountsAreRefusedWithoutAllocating) {
    struct Case {
        std::int32_t kind;
        const char *name;
        std::string header;
    } cases[] = {
        {kDemImportArcAscii, "huge.asc",
         "ncols 100000\nnrows 100000\nxllcorner 0\nyllcorner 0\ncellsize 1\nnodata_value 0\n1\n"},
        {kDemImportArcAscii, "negative.asc",
         "ncols -3\nnrows 2\nxllcorner 0\nyllcorner 0\ncellsize 1\nnodata_value 0\n1\n"},
        {kDemImportArcAscii, "flat.asc",
         "ncols 1\nnrows 1\nxllcorner 0\nyllcorner 0\ncellsize 0\nnodata_value 0\n1\n"},
        {kDemImportGrass, "grass.asc",
         "north: 1\nsouth: 0\neast: 1\nwest: 0\nrows: 2000000000\n"
         "cols: 2000000000\n1\n"},
    };
    for (const Case &c : cases) {
        dmImportRasters().clear();
        folder.Write(c.name, c.header);
        yvd_test::CapturedMessages log;
        std::vector<std::string> names{c.name};
        EXPECT_EQ(Read(c.kind, names), 0) << c.name;
        ASSERT_EQ(log.Texts().size(), 1u) << c.name;
        EXPECT_NE(log.Texts()[0].find(c.name), std::string::npos) << log.Texts()[0];
    }
    // A GridFloat whose cells file is shorter than its header says.
    folder.Write("short.hdr", "ncols 10\nnrows 10\nxllcorner 0\nyllcorner 0\ncellsize 1\n");
    folder.Write("short.flt", std::string(396, '\0'));
    std::vector<std::string> names{"short.flt"};
    yvd_test::CapturedMessages log;
    EXPECT_EQ(Read(kDemImportGridFloat, names), 0);
    EXPECT_EQ(log.Texts().size(), 1u);
}

TEST_F(DemHeaders, UnitsCodeMustMatchTheFirstRaster) {
    // Two native USGS A records whose ground units differ (2 metres, 3
    // arc-seconds).
    const auto aRecord = [](int groundUnits) {
        std::string record(1024, ' ');
        const auto put = [&record](std::size_t first, const std::string &text) {
            record.replace(first - 1 + (first == 0), text.size(), text);
        };
        put(1, "TITLE");
        put(529, "     " + std::to_string(groundUnits));
        put(535, "     2");
        put(817, "         1.0");
        put(829, "         1.0");
        put(841, "         1.0");
        put(859, "     1");
        return record;
    };
    folder.Write("a.dem", aRecord(2));
    folder.Write("b.dem", aRecord(3));
    yvd_test::CapturedMessages log;
    std::vector<std::string> names{"a.dem", "b.dem"};
    EXPECT_EQ(Read(kDemImportUsgs, names), 1);
    EXPECT_EQ(log.Texts(),
              std::vector<std::string>{"Raster not read, does not match previously read rasters."});
    EXPECT_EQ(dmImportRasters().front().title, "TITLE");
}
