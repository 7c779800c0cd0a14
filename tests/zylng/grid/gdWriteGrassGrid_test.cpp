#include "zylng/grid/gdWriteGrassGrid.h"

#include "support/KernelLogLines.h"
#include "support/TestFiles.h"
#include "zylng/grid/gdCreateGridFromPoly.h"

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>
#include <stdexcept>
#include <vtkUnstructuredGrid.h>

using namespace zyl;

TEST(gdWriteGrassGrid, DiamondMask) {
    const yvd_test::ScratchFolder folder;
    const auto grid =
        gdCreateGridFromPoly({{0, 50}, {50, 100}, {100, 50}, {50, 0}}, 10, 10, 0, nullptr);
    const std::string path = (folder.Path() / "mask.asc").string();
    gdWriteGrassGrid(grid, path, nullptr);
    std::string expected = "north: 105\nsouth: -5\neast: 105\nwest: -5\nrows: 11\ncols: 11\n";
    for (int ones : {3, 5, 7, 9, 11, 11, 11, 9, 7, 5, 3}) {
        const int zeros = (11 - ones) / 2;
        std::string line;
        for (int c = 0; c < 11; ++c)
            line += c >= zeros && c < zeros + ones ? "1 " : "0 ";
        expected += line + "\n";
    }
    EXPECT_EQ(yvd_test::ReadWholeFile(path), expected);
}

TEST(gdWriteGrassGrid, NoActiveCellsAndOneColumn) {
    const yvd_test::ScratchFolder folder;
    auto geom = boost::make_shared<GridGeometry>();
    geom->SetOrientation(-2, 1, -3);
    geom->SetSteps(1, {0, 0.25});
    geom->SetSteps(2, {0, 1234567, 2469134});
    const std::string path = (folder.Path() / "one.asc").string();
    gdWriteGrassGrid(boost::make_shared<GdGrid>(geom), path, nullptr);
    EXPECT_EQ(yvd_test::ReadWholeFile(path), "north: 2.46913e+006\nsouth: 0\neast: 0.25\nwest: "
                                             "0\nrows: 2\ncols: 1\n0 \n0 \n");
}

TEST(gdWriteGrassGrid, SingleStepIsReportedAndLeavesAnEmptyFile) {
    const yvd_test::ScratchFolder folder;
    const yvd_test::KernelLogLines log;
    auto geom = boost::make_shared<GridGeometry>();
    geom->SetSteps(1, {5});
    geom->SetSteps(2, {0, 1});
    const std::string path = (folder.Path() / "empty.asc").string();
    gdWriteGrassGrid(boost::make_shared<GdGrid>(geom), path, nullptr);
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(yvd_test::ReadWholeFile(path), "");
    EXPECT_EQ(log.Messages(), std::vector<std::string>{"ZY_ENSURE_TRUE_VOID(xSteps.size() > 1 "
                                                       "&& ySteps.size() > 1) failed"});
}

TEST(gdWriteGrassGrid, UnwritablePathThrowsWithItsName) {
    const yvd_test::ScratchFolder folder;
    const std::string path = (folder.Path() / "no" / "such.asc").string();
    try {
        gdWriteGrassGrid(boost::make_shared<GdGrid>(boost::make_shared<GridGeometry>()), path,
                         nullptr);
        FAIL();
    } catch (const std::runtime_error &e) {
        const std::string text = e.what();
        EXPECT_EQ(text, "Unable to open file " + path +
                            " for writing.  Check file permissions and make sure the file is "
                            "closed in all other applications.");
    }
}

TEST(gdWriteGrassGrid, TurnedGridMarksExactlyItsActiveCells) {
    const yvd_test::ScratchFolder folder;
    const auto grid =
        gdCreateGridFromPoly({{0, 50}, {50, 100}, {100, 50}, {50, 0}}, 10, 7, 30, nullptr);
    const std::string path = (folder.Path() / "turned.asc").string();
    gdWriteGrassGrid(grid, path, nullptr);
    const std::string text = yvd_test::ReadWholeFile(path);
    size_t ones = 0, zeros = 0;
    for (size_t pos = text.find("\n", text.find("cols: ")); pos < text.size(); ++pos) {
        ones += text.compare(pos, 2, "1 ") == 0;
        zeros += text.compare(pos, 2, "0 ") == 0;
    }
    EXPECT_EQ(ones, size_t(grid->GetUGrid()->GetNumberOfCells()));
    EXPECT_EQ(ones + zeros, size_t(grid->GetGeometry()->GetNumCells()));
    EXPECT_GT(zeros, 0u);
}
