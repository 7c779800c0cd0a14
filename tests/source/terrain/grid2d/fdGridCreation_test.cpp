#include "source/terrain/grid2d/fdGridCreation.h"

#include "shared/datasets/fdgridrecord.h"
#include "shared/datasets/functionrec.h"
#include "source/terrain/grid2d/fdActiveGrid.h"
#include "source/terrain/grid2d/fdGridFrames.h"
#include "source/terrain/grid2d/fdGridGeometry.h"
#include "source/terrain/grid2d/fdGridParams.h"
#include "support/CapturedMessages.h"
#include "support/TestFiles.h"
#include "support/ToolRun.h"
#include "zydf/ZyWrapBlocks.h"
#include "zydf/ZyWrapFiles.h"
#include "zydf/ZyWrapGeometry.h"
#include "zydf/ZyWrapGroups.h"

#include <gtest/gtest.h>

namespace {

class GridCreation : public ::testing::Test {
  protected:
    void SetUp() override { fdAskGridForGssha(params, 0, false, false); }
    void TearDown() override { daDelete2DGrid(); }
    fdgridparams params;
};

TEST_F(GridCreation, TheDefaultRecordMakesTenByTenEqualCells) {
    auto grid = fdCreateGrid(params, {});
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(std::pair(grid->ncellsx, grid->ncellsy), std::pair(10, 10));
    ASSERT_EQ(grid->cells.size(), 100u);
    ASSERT_EQ(grid->nodes.size(), 121u);
    for (const fdcellrec *cell : grid->cells) {
        EXPECT_EQ(cell->value, 1.0f);
        EXPECT_TRUE(cell->active);
    }
    for (const fdnoderec *node : grid->nodes)
        EXPECT_EQ(node->value, 1.0f);
    EXPECT_EQ(grid->cells[12]->id, 13);
    EXPECT_EQ(std::pair(static_cast<int>(grid->cells[12]->i), static_cast<int>(grid->cells[12]->j)),
              std::pair(2, 3));
    EXPECT_DOUBLE_EQ(grid->xcoords[3], 30);
    EXPECT_FALSE(grid->variablespacing);
    ASSERT_NE(grid->scalarlist.GetDisplayedFunction(), nullptr);
    // Bound to the current frame: the top-left cell's centre.
    EXPECT_EQ(fdSetCurrentGridFrame(nullptr)->grid, grid.get());
    EXPECT_EQ(fdGetCellCenter(grid.get(), 1), Pt3d(5, 95, 1));
}

TEST_F(GridCreation, GradedSpacingIsKept) {
    params.xSizeMode = 1;
    params.baseSizeX = 10;
    params.biasX = 2;
    auto grid = fdCreateGrid(params, {});
    EXPECT_EQ(grid->xcoords, std::vector<double>({0, 10, 30, 65, 100}));
    EXPECT_EQ(grid->ncellsx, 4);
    EXPECT_TRUE(grid->variablespacing);
    EXPECT_EQ(fdGetCellCenter(grid.get(), 3), Pt3d(47.5, 95, 1));
}

TEST_F(GridCreation, AMeshCentredActivityTakesTheCellsOfInactiveNodes) {
    params.gridType = 0;
    std::vector<unsigned char> activity(121, 1);
    activity[0] = 0;
    auto grid = fdCreateGrid(params, activity);
    EXPECT_FALSE(grid->nodes[0]->active);
    EXPECT_FALSE(grid->cells[0]->active);
    EXPECT_TRUE(grid->cells[1]->active);
    EXPECT_TRUE(grid->nodes[1]->active);
    for (const fdnoderec *node : grid->nodes)
        EXPECT_FALSE(node->inactivemark);
}

// A model data file with one grid group of the given axes and edges.
struct GridFile {
    explicit GridFile(const std::string &path) {
        zf_hid_t file = -1;
        zwCreateFile(path, &file, true);
        zwCreateGridGroup(file, "Grid", &group);
        this->file = file;
    }
    void Close() {
        zwCloseGroup(group);
        zwCloseFile(file);
    }
    zf_hid_t file = -1;
    zf_hid_t group = -1;
};

zf_hid_t OpenGridGroup(const std::string &path, zf_hid_t &file) {
    zf_hid_t group = -1;
    zwOpenFile(path.c_str(), &file, true);
    zwOpenGroup(file, "Grid", &group);
    return group;
}

TEST_F(GridCreation, AGridReadBackKeepsItsCountsEdgesOrientationAndActivity) {
    yvd_test::ScratchFolder folder;
    const std::string path = (folder.Path() / "grid.h5").string();
    // 3 rows along -y of uneven heights, 2 columns along x; no "Direction".
    const std::vector<double> rows = {0, 5, 15, 30};
    const std::vector<double> columns = {100, 110, 120};
    const std::vector<unsigned char> activity = {1, 0, 1, 1, 0, 1};
    {
        GridFile written(path);
        zwSetGridOrigin(written.group, 100, 0, 0);
        zwSetGridOrientation(written.group, 0);
        zwSetGridNumI(written.group, 3);
        zwSetGridNumJ(written.group, 2);
        zwWriteGridCoordsI(written.group, 4, rows.data());
        zwWriteGridCoordsJ(written.group, 3, columns.data());
        zwWritePropertyByteArray(written.group, "Activity", 6, activity.data(), -1);
        written.Close();
    }
    const yvd_test::ToolRun dump = yvd_test::RunTool({"h5dump", "-d", "/Grid/CoordsI", path});
    ASSERT_EQ(dump.status, 0);
    EXPECT_NE(dump.output.find("0, 5, 15, 30"), std::string::npos) << dump.output;

    zf_hid_t file = -1;
    const zf_hid_t group = OpenGridGroup(path, file);
    ASSERT_TRUE(fdReadGridFromDataFile(group, false));
    zwCloseGroup(group);
    zwCloseFile(file);
    const fdgridrecord *grid = fdGetActiveGrid();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(fdCurrentGrid, grid);
    EXPECT_EQ(std::pair(grid->iaxis, grid->jaxis), std::pair(-2, 1));
    EXPECT_EQ(std::pair(grid->ncellsx, grid->ncellsy), std::pair(2, 3));
    EXPECT_EQ(grid->ycoords, rows);
    EXPECT_EQ(grid->xcoords, columns);
    EXPECT_TRUE(grid->variablespacing);
    std::vector<unsigned char> read;
    for (const fdcellrec *cell : grid->cells)
        read.push_back(cell->active ? 1 : 0);
    EXPECT_EQ(read, activity);
    // The top row is 15 high: its centre.
    EXPECT_EQ(fdGetCellCenter(grid, 1), Pt3d(105, 22.5, 0));

    // Declining to replace it keeps it, and the reading counts as done.
    yvd_test::CapturedMessages messages(false);
    const zf_hid_t again = OpenGridGroup(path, file);
    EXPECT_TRUE(fdReadGridFromDataFile(again, false));
    zwCloseGroup(again);
    zwCloseFile(file);
    EXPECT_EQ(messages.asked, std::vector<std::string>(
                                  {"Only one 2D grid can be displayed; delete existing grid?"}));
    EXPECT_EQ(fdGetActiveGrid(), grid);
}

TEST_F(GridCreation, TheGsshaFormCountsFromTheOriginAndAFileWithoutCountsFails) {
    yvd_test::ScratchFolder folder;
    const std::string path = (folder.Path() / "gssha.h5").string();
    {
        GridFile written(path);
        zwSetGridOrigin(written.group, 10, 50, 0);
        zwSetGridOrientation(written.group, 0);
        zwSetGridNumI(written.group, 2);
        zwSetGridNumJ(written.group, 2);
        const double distances[2] = {10, 20};
        zwWriteGridCoordsI(written.group, 2, distances);
        zwWriteGridCoordsJ(written.group, 2, distances);
        written.Close();
    }
    zf_hid_t file = -1;
    zf_hid_t group = OpenGridGroup(path, file);
    ASSERT_TRUE(fdReadGridFromDataFile(group, true));
    zwCloseGroup(group);
    zwCloseFile(file);
    const fdgridrecord *grid = fdGetActiveGrid();
    EXPECT_EQ(grid->xcoords, std::vector<double>({10, 20, 30}));
    EXPECT_EQ(grid->ycoords, std::vector<double>({30, 40, 50}));

    const std::string empty = (folder.Path() / "empty.h5").string();
    GridFile(empty).Close();
    daDelete2DGrid();
    group = OpenGridGroup(empty, file);
    EXPECT_FALSE(fdReadGridFromDataFile(group, false));
    zwCloseGroup(group);
    zwCloseFile(file);
    EXPECT_EQ(fdGetActiveGrid(), nullptr);
}

} // namespace
