#include "shared/contours/cnFreeContourLists.h"

#include "shared/contours/ContourListRec.h"
#include "shared/contours/cnContourLabels.h"
#include "source/display/dpDisplayFlags.h"
#include "source/terrain/dem/DemEditGrids.h"
#include "source/terrain/dem/DemList.h"
#include "source/terrain/dem/demrecord.h"
#include "source/terrain/grid2d/fdGridFrames.h"
#include "source/terrain/tin/tinrecord.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Two TINs and two DEMs, each with a contour list and labels.
class ContourCaches : public ::testing::Test {
  protected:
    ContourCaches() {
        for (int k = 0; k < 2; ++k) {
            tinrecord *tin = tnNewTin(tnTinList(), false, nullptr);
            tin->contours = std::make_unique<ContourListRec>();
            tin->contourLabels = std::make_unique<cnContourLabelList>();
            tin->contourLabelsValid = true;
            auto dem = zyl::dem::AddDem(dem_edit_test::GridDem({"1 2", "3 4"}), false);
            dem->contours = std::make_unique<ContourListRec>();
            dem->contourLabels = std::make_unique<cnContourLabelList>();
        }
    }
    ~ContourCaches() override {
        tnDeleteAllTins(tnTinList());
        zyl::dem::DeleteAllDems();
    }
};

} // namespace

TEST_F(ContourCaches, ANewProjectClearsTheLabelsOfEveryTinAndDemButKeepsTheirLists) {
    cnClearAllContourLabels();
    for (const tinrecord *tin = tnTinList().head; tin; tin = tin->next) {
        EXPECT_EQ(tin->contourLabels, nullptr);
        EXPECT_FALSE(tin->contourLabelsValid);
        EXPECT_NE(tin->contours, nullptr);
    }
    for (const auto &dem : zyl::dem::GetAllDems()) {
        EXPECT_EQ(dem->contourLabels, nullptr);
        EXPECT_NE(dem->contours, nullptr);
    }
}

TEST_F(ContourCaches, FreeingTinListsLeavesTheirLabelsAndTheDems) {
    cnFreeTinContourLists();
    for (const tinrecord *tin = tnTinList().head; tin; tin = tin->next) {
        EXPECT_EQ(tin->contours, nullptr);
        EXPECT_NE(tin->contourLabels, nullptr);
    }
    for (const auto &dem : zyl::dem::GetAllDems())
        EXPECT_NE(dem->contours, nullptr);
}

TEST_F(ContourCaches, TheCurrentGridFramesLabelsCountAndAreErasedWithTheOthers) {
    tnDeleteAllTins(tnTinList());
    zyl::dem::DeleteAllDems();
    fdgridframe *frame = fdSetCurrentGridFrame(nullptr);
    EXPECT_FALSE(cnContourLabelListsExist());
    frame->contourLabels = std::make_unique<cnContourLabelList>();
    EXPECT_TRUE(cnContourLabelListsExist());
    cnClearContourLabels(0);
    EXPECT_NE(frame->contourLabels, nullptr) << "the TIN kinds leave the grid's labels";
    cnClearContourLabels(6);
    EXPECT_EQ(frame->contourLabels, nullptr);
    frame->contourLabels = std::make_unique<cnContourLabelList>();
    cnClearTinDemAndGridContourLabels();
    EXPECT_EQ(frame->contourLabels, nullptr);
    EXPECT_FALSE(cnContourLabelListsExist());
}

TEST_F(ContourCaches, TheLabelOptionsEraseTheTinsAndTheActiveDemsLabelsOnly) {
    const auto dems = zyl::dem::GetAllDems();
    zyl::dem::SetActiveDem(dems.front());
    EXPECT_TRUE(cnContourLabelListsExist());
    cnClearTinDemAndGridContourLabels();
    EXPECT_FALSE(cnContourLabelListsExist());
    for (const tinrecord *tin = tnTinList().head; tin; tin = tin->next)
        EXPECT_EQ(tin->contourLabels, nullptr);
    EXPECT_EQ(dems.front()->contourLabels, nullptr);
    EXPECT_NE(dems.back()->contourLabels, nullptr) << "not the active DEM";
}

TEST_F(ContourCaches, ChangedOptionsFreeTheListsAndMarkContoursAndLegends) {
    const auto dems = zyl::dem::GetAllDems();
    zyl::dem::SetActiveDem(dems.back());
    dpClearDisplayFlags();
    cnFreeContoursOfChangedOptions();
    for (const tinrecord *tin = tnTinList().head; tin; tin = tin->next) {
        EXPECT_EQ(tin->contours, nullptr);
        EXPECT_NE(tin->contourLabels, nullptr) << "labels stay";
    }
    EXPECT_EQ(dems.back()->contours, nullptr);
    EXPECT_NE(dems.front()->contours, nullptr) << "only the active DEM's list goes";
    for (int flag : {14, 84, 1, 85, 48, 87})
        EXPECT_TRUE(dpGetDisplayFlag(flag)) << flag;
    EXPECT_FALSE(dpGetDisplayFlag(50)) << "no 2-D grid";
    dpClearDisplayFlags();
}
