#include "source/display/EDispOptsHydro.h"
#include "source/display/dpHydroPageRules.h"

#include <gtest/gtest.h>

TEST(HydroPageRules, TheIconSwitchesEnableAndHideTheSizeEdits) {
    DispOptsPageControls controls;
    controls.checked[dpHydroPage::kHydrographIcons] = false;
    controls.checked[dpHydroPage::kSquareIcons] = true;
    dpHydroPage::HydrographIconsRule(controls);
    dpHydroPage::SquareIconsRule(controls);
    EXPECT_FALSE(controls.enabled[dpHydroPage::kWidth]);
    EXPECT_FALSE(controls.enabled[dpHydroPage::kSquareIcons]);
    EXPECT_FALSE(controls.visible[dpHydroPage::kHeight]);
    EXPECT_FALSE(controls.visible[dpHydroPage::kHeightLabel]);

    // Square icons: the height follows the width, whatever it showed.
    EXPECT_EQ(dpHydroPage::IconHeight(true, 30, 12), 30);
    EXPECT_EQ(dpHydroPage::IconHeight(false, 30, 12), 12);
}

TEST(HydroPageRules, AllOffClearsTwentyThreeBoxesButNotAutoscale) {
    DispOptsPageControls controls;
    controls.checked[dpHydroPage::kAutoscale] = true;
    dpHydroPage::SetAllChecks(controls, true);
    dpHydroPage::SetAllChecks(controls, false);
    EXPECT_EQ(controls.checked.size(), 24u);
    for (const auto &[id, on] : controls.checked)
        EXPECT_EQ(on, id == dpHydroPage::kAutoscale) << id;
    EXPECT_FALSE(controls.enabled[dpHydroPage::kHeight]);
    EXPECT_TRUE(controls.visible[dpHydroPage::kHeight]);
}

TEST(HydroPageRules, TheRecordsFlagsTravelThroughTheirCheckBoxes) {
    EDispOptsHydro record;
    record.m_displayhydroicons = 1;
    record.m_hydrolegend = 0;
    record.m_ratios = {0, 1, 0, 0, 0, 0, 0, 0, 1};
    DispOptsPageControls controls;
    dpHydroPage::ShowRecordChecks(record, controls);
    EXPECT_TRUE(controls.IsChecked(1136));
    EXPECT_FALSE(controls.IsChecked(1145));
    EXPECT_TRUE(controls.IsChecked(1162)) << "Ratio 2";
    EXPECT_TRUE(controls.IsChecked(1167)) << "Ratio 9";

    controls.checked[1163] = true;
    EDispOptsHydro taken;
    dpHydroPage::TakeRecordChecks(controls, taken);
    EXPECT_EQ(taken.m_displayhydroicons, 1);
    EXPECT_EQ(taken.m_hydrolegend, 0);
    EXPECT_EQ(taken.m_ratios, (std::array<int, 9>{1, 1, 0, 0, 0, 0, 0, 0, 1}));
}
