#include "source/display/seGsshaHydrographSelection.h"

#include "shared/plot/EPlotHydrograph.h"
#include "shared/plot/hgHydrographIcons.h"
#include "shared/view/vwViewTransform.h"
#include "source/Feature/GsshaModelControl.h"
#include "source/Main/frameCurrentModule.h"
#include "source/display/dpTreeDisplayAttributes.h"
#include "source/display/seDragSelectionBox.h"
#include "source/display/seSelectionLists.h"
#include "support/CapturedMessages.h"

#include <gtest/gtest.h>

namespace {

// 10 pixels per world unit: the location (1, 5) shows at pixel (10, 50), so
// its 22 x 22 icon spans x 13..35 and y 25..47 (its centre (24, 36)).
class GsshaHydrographSelection : public ::testing::Test {
  protected:
    void SetUp() override {
        vwCurrentView().scaleX = vwCurrentView().scaleY = 10;
        HydrographIconWidth = HydrographIconHeight = 22;
        g_displayhydroicons = 1;
        frameCurrentModuleHook() = [] { return 6; };
        EPlotHydrographOpenNewHook() = [this] { ++plots; };
        gssha::EModelControl::OutputLocationsHook() = [this](gsshaoutputlocations &out) {
            out = project;
            return true;
        };
        seDragSelectionBoxHook() = [this](const Pt2i &, Pt2i &corner1, Pt2i &corner2) {
            corner1 = dragFrom;
            corner2 = dragTo;
        };
    }
    void TearDown() override {
        seClearSelectedHydrographs(true);
        vwCurrentView() = {};
        g_displayhydroicons = savedHydroIcons;
        frameCurrentModuleHook() = nullptr;
        EPlotHydrographOpenNewHook() = nullptr;
        gssha::EModelControl::OutputLocationsHook() = nullptr;
        seDragSelectionBoxHook() = savedDrag;
    }
    std::vector<std::int32_t> Listed() const {
        std::vector<std::int32_t> indices;
        for (const seHydrographEntry &entry : g_selhydrographlist)
            indices.push_back(entry.gsshaIndex);
        return indices;
    }

    gsshaoutputlocations project;
    Pt2i dragFrom, dragTo;
    int plots = 0;
    int savedHydroIcons = g_displayhydroicons;
    const seSelectionBoxDrag savedDrag = seDragSelectionBoxHook();
    yvd_test::CapturedMessages messages;
};

TEST_F(GsshaHydrographSelection, AClickInsideTheIconTogglesItsIndexUnlessShiftIsHeld) {
    const Pt3d location(1, 5, 0);
    struct Case {
        Pt2i click;
        bool inside;
    };
    for (const Case &c : {Case{{13, 25}, true}, Case{{35, 47}, true}, Case{{12, 30}, false},
                          Case{{20, 48}, false}, Case{{36, 30}, false}, Case{{20, 24}, false}}) {
        seClearSelectedHydrographs(true);
        EXPECT_EQ(sePickGsshaHydrograph(c.click, false, false, location, 7), c.inside)
            << c.click.x << "," << c.click.y;
        EXPECT_EQ(seCountSelectedHydrographs(), c.inside ? 1 : 0);
    }
    sePickGsshaHydrograph({20, 30}, true, false, location, 7);
    EXPECT_EQ(Listed(), std::vector<std::int32_t>{7}) << "Shift keeps a listed hydrograph";
    sePickGsshaHydrograph({20, 30}, false, false, location, 7);
    EXPECT_TRUE(Listed().empty());
    EXPECT_EQ(plots, 0);
    sePickGsshaHydrograph({20, 30}, false, true, location, 7);
    EXPECT_EQ(plots, 1) << "a double click opens a plot";
}

TEST_F(GsshaHydrographSelection, TheProjectPickTriesEveryLocationElseTheOutlet) {
    project.locations = {Pt3d(10, 10, 0), Pt3d(1, 5, 0)};
    project.hasOutlet = true;
    project.outlet = Pt3d(1, 5, 0);
    sePickGsshaHydrographs({20, 30}, false, false);
    EXPECT_EQ(Listed(), std::vector<std::int32_t>{1});
    EXPECT_EQ(messages.beeps, 0);

    seClearSelectedHydrographs(true);
    project.locations.clear();
    sePickGsshaHydrographs({20, 30}, false, false);
    EXPECT_EQ(Listed(), std::vector<std::int32_t>{0}) << "the outlet's index is 0";

    sePickGsshaHydrographs({200, 200}, false, false);
    EXPECT_EQ(messages.beeps, 1);
    frameCurrentModuleHook() = [] { return 3; };
    sePickGsshaHydrographs({20, 30}, false, false);
    EXPECT_EQ(Listed(), std::vector<std::int32_t>{0}) << "only in the 2-D grid module";
    EXPECT_EQ(messages.beeps, 2);
}

TEST_F(GsshaHydrographSelection, ABoxAddsTheLocationsWhoseIconCentreItHolds) {
    const std::map<int, Pt3d> locations = {
        {4, Pt3d(1, 5, 0)}, {2, Pt3d(3, 5, 0)}, {9, Pt3d(9, 9, 0)}};
    seToggleGsshaHydrograph(4, true);
    dragFrom = Pt2i(24, 30);
    dragTo = Pt2i(44, 40);
    ASSERT_TRUE(seBoxSelectGsshaHydrographs(dragFrom, locations));
    EXPECT_EQ(Listed(), (std::vector<std::int32_t>{4, 2})) << "centres (24, 36) and (44, 36)";
    EXPECT_EQ(plots, 1);

    dragTo = Pt2i(26, 32);
    EXPECT_FALSE(seBoxSelectGsshaHydrographs(dragFrom, locations)) << "a click-sized box";
    EXPECT_EQ(messages.beeps, 1);
    dragTo = Pt2i(200, 200);
    dragFrom = Pt2i(100, 100);
    EXPECT_FALSE(seBoxSelectGsshaHydrographs(dragFrom, locations)) << "nothing inside";
    EXPECT_EQ(plots, 1);
}

} // namespace
