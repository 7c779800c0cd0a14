#include "shared/contours/cnContourOptions.h"
#include "shared/datasets/fdgridrecord.h"
#include "shared/datasets/functionrec.h"
#include "shared/etree/ETreeItem.h"
#include "source/display/EDispOpts2DGrid.h"
#include "source/display/dp2DGridDisplayAttributes.h"
#include "source/terrain/grid2d/fdActiveGrid.h"
#include "source/terrain/grid2d/fdGridFrames.h"
#include "support/SavedDisplayAttributes.h"
#include "support/TestFiles.h"
#include "zydf/ZfGroups.h"
#include "zydf/ZyWrapFiles.h"
#include "zydf/ZyWrapGroups.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A loaded 2-D grid whose active dataset has contour options; its explorer
// item is checked or not.
struct ContourGrid {
    explicit ContourGrid(bool checked) : item(zyl::ETreeItem::TIINDEXMAP, 6) {
        item.SetChecked(checked ? 1 : 0, false, false);
        dataset.contourOptions = std::make_unique<cnContourOptions>();
        dataset.contourOptions->display = false;
        grid->scalarlist.SetActiveFunction(&dataset);
        grid->treeitem = &item;
        frame.grid = grid.get();
    }
    ~ContourGrid() {
        // The grid deletes neither the test's dataset nor its item.
        grid->scalarlist.Clear();
        grid->treeitem = nullptr;
    }

    zyl::ETreeItem item;
    functionrec dataset;
    std::unique_ptr<fdgridrecord> grid = std::make_unique<fdgridrecord>();
    fdgridframe frame;
};

class GridRecord : public ::testing::Test {
  protected:
    ~GridRecord() override {
        fdGridFrameList().clear();
        g_2Dgridplotzscale = 1.0;
    }

    void WriteAndRead(const EDispOpts2DGrid &written, EDispOpts2DGrid &read) {
        zf_hid_t file = -1;
        zwCreateFile(path, &file, true);
        written.Write(file, -1);
        zwCloseFile(file);
        zwOpenFile(path.c_str(), &file, true);
        read.Read(file);
        zwCloseFile(file);
    }

    yvd_test::SavedDisplayAttributes saved{&g_2Dgridnodeatt, &g_2Dgridinactivecellatt,
                                           &g_2Dgridscalarsatt, &g_2DgridDepressionMaskCellsAtt,
                                           &g_2Dgridlakecellsattmaxarea};
    yvd_test::ScratchFolder folder;
    std::string path = (folder.Path() / "project.h5").string();
};

TEST_F(GridRecord, CopiesTheProgramWideAttributesAndAppliesThemBack) {
    const EDispOpts2DGrid defaults;
    EXPECT_FALSE(defaults.m_2Dgridnodeatt.GetDisplay());
    EXPECT_EQ(defaults.m_2Dgridnodeatt.radius, 3);
    EXPECT_EQ(defaults.m_2Dgridinactivecellatt.GetColor(), (zyl::Color4{255, 0, 0, 0}));
    EXPECT_EQ(defaults.m_2Dgridinactivecellatt.style, 1);
    EXPECT_DOUBLE_EQ(defaults.m_2Dgridplotzscale, 1.0);
    EXPECT_EQ(defaults.m_display2Dgridcontours, 0) << "no grid, no contours";

    EDispOpts2DGrid record;
    record.m_2Dgridnodeatt.SetAll(true, zyl::Color4{1, 2, 3, 4}, 7);
    record.m_2Dgridinactivecellatt.SetAll(true, zyl::Color4{}, 4, 0);
    record.m_2Dgridscalarsatt.font.kind = zyl::Font::STOCK2;
    record.m_2DgridDepressionMaskCellsAtt.SetAll(true, zyl::Color4{9, 8, 7, 0}, 12);
    record.m_2Dgridplotzscale = 2.5;
    record.Apply();
    EXPECT_TRUE(g_2Dgridnodeatt.on);
    EXPECT_EQ(g_2Dgridnodeatt.color, (zyl::Color4{1, 2, 3, 4}));
    EXPECT_EQ(g_2Dgridnodeatt.u.point.radius, 7);
    EXPECT_EQ(g_2Dgridinactivecellatt.u.line.width, 4);
    EXPECT_EQ(g_2Dgridinactivecellatt.u.line.style, 0);
    EXPECT_EQ(g_2Dgridscalarsatt.m_font->kind, zyl::Font::STOCK2);
    EXPECT_EQ(g_2DgridDepressionMaskCellsAtt.u.kind5.first, 12);
    EXPECT_DOUBLE_EQ(g_2Dgridplotzscale, 2.5);
    const EDispOpts2DGrid again;
    EXPECT_EQ(again.m_2DgridDepressionMaskCellsAtt.pattern, 12);
    EXPECT_EQ(again.m_2Dgridscalarsatt.font.kind, zyl::Font::STOCK2);
}

TEST_F(GridRecord, RoundTripsThroughAModelDataFileUnderItsOwnKeys) {
    EDispOpts2DGrid written;
    written.m_2DgridDepressionMaskCellsAtt.Set(true, zyl::Color4{40, 50, 60, 0});
    written.m_2Dgridlakecellsattmaxarea.SetAll(true, zyl::Color4{1, 1, 1, 0}, 5);
    written.m_2Dgridflowvectorsatt.SetAll(true, zyl::Color4{}, 6, 1);
    written.m_2Dgridplotzscale = 0.25;
    written.m_display2Dgridcontours = 1;
    EDispOpts2DGrid read;
    WriteAndRead(written, read);
    EXPECT_TRUE(read.m_2DgridDepressionMaskCellsAtt.GetDisplay());
    EXPECT_EQ(read.m_2DgridDepressionMaskCellsAtt.GetColor(), (zyl::Color4{40, 50, 60, 0}));
    EXPECT_EQ(read.m_2Dgridlakecellsattmaxarea.pattern, 5);
    EXPECT_EQ(read.m_2Dgridflowvectorsatt.width, 6);
    EXPECT_DOUBLE_EQ(read.m_2Dgridplotzscale, 0.25);
    EXPECT_EQ(read.m_display2Dgridcontours, 1);

    // The depression mask is stored under the key with three "t"s.
    zf_hid_t file = -1, group = -1;
    zwOpenFile(path.c_str(), &file, true);
    zwOpenGroup(file, "2D Grid", &group);
    zf_hid_t mask = -1;
    EXPECT_LT(zfOpenGroup(group, "m_2DgridDepressionMaskCellsAtt", &mask), 0);
    ASSERT_GE(zfOpenGroup(group, "m_2DgridDepressionMaskCellsAttt", &mask), 0);
    zwCloseGroup(mask);
    zwCloseGroup(group);
    zwCloseFile(file);

    // A group without the z-scale and the contour switch keeps both.
    zwCreateFile(path, &file, true);
    zwCreateGenericGroup(file, "2D Grid", &group);
    zwCloseGroup(group);
    zwCloseFile(file);
    EDispOpts2DGrid partial;
    partial.m_2Dgridplotzscale = 3.0;
    partial.m_display2Dgridcontours = 1;
    zwOpenFile(path.c_str(), &file, true);
    partial.Read(file);
    zwCloseFile(file);
    EXPECT_DOUBLE_EQ(partial.m_2Dgridplotzscale, 3.0);
    EXPECT_EQ(partial.m_display2Dgridcontours, 1);
}

TEST_F(GridRecord, WithoutAnActiveGridTheContourSwitchOfEveryCheckedGridIsSet) {
    ContourGrid first(true), second(true), unchecked(false);
    first.dataset.contourOptions->display = true;
    for (ContourGrid *grid : {&first, &unchecked, &second})
        fdGridFrameList().push_back(&grid->frame);

    EDispOpts2DGrid record;
    EXPECT_EQ(record.m_display2Dgridcontours, 0) << "the last checked grid's dataset is shown";
    EXPECT_EQ(dp2DGridOptionsDataset(), &second.dataset);
    record.m_display2Dgridcontours = 1;
    record.Apply();
    EXPECT_TRUE(first.dataset.contourOptions->display);
    EXPECT_TRUE(second.dataset.contourOptions->display);
    EXPECT_FALSE(unchecked.dataset.contourOptions->display);
}

TEST_F(GridRecord, TheActiveGridDecidesAloneWhenThereIsOne) {
    ContourGrid checked(true);
    fdGridFrameList().push_back(&checked.frame);
    auto active = std::make_unique<fdgridrecord>();
    functionrec dataset;
    dataset.contourOptions = std::make_unique<cnContourOptions>();
    dataset.contourOptions->display = true;
    active->scalarlist.SetActiveFunction(&dataset);
    fdgridrecord *grid = fdSetActiveGrid(std::move(active));

    EDispOpts2DGrid record;
    EXPECT_EQ(record.m_display2Dgridcontours, 1);
    EXPECT_EQ(dp2DGridOptionsDataset(), &dataset);
    record.m_display2Dgridcontours = 0;
    record.Apply();
    EXPECT_FALSE(dataset.contourOptions->display);
    EXPECT_FALSE(checked.dataset.contourOptions->display);
    EXPECT_EQ(dp2DGridContourDatasetsToSet().size(), 1u);

    grid->scalarlist.Clear();
    daDelete2DGrid();
}

} // namespace
