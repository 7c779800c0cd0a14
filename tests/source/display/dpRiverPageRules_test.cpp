#include "source/display/dpRiverPageRules.h"

#include <gtest/gtest.h>

namespace {

DispOptsPageControls RiverChecks(bool schematic, bool icons) {
    DispOptsPageControls controls;
    controls.checked[dpRiverPage::kSchematic] = schematic;
    controls.checked[dpRiverPage::kIcons] = icons;
    return controls;
}

} // namespace

TEST(RiverPageRules, IconButtonsNeedTheSchematicAndItsIconsAtStartButNotAfterAClick) {
    struct Case {
        bool schematic, icons, othersEnabled, iconButtonsEnabled;
    };
    for (const Case &c : {Case{true, true, true, true}, Case{true, false, true, false},
                          Case{false, true, false, false}, Case{false, false, false, false}}) {
        DispOptsPageControls controls = RiverChecks(c.schematic, c.icons);
        dpRiverPage::StartRules(controls);
        EXPECT_EQ(controls.enabled[dpRiverPage::kGeoreferencedLinesButton], c.othersEnabled);
        EXPECT_EQ(controls.enabled[dpRiverPage::kIcons], c.othersEnabled);
        EXPECT_EQ(controls.enabled[dpRiverPage::kReachIcon], c.iconButtonsEnabled);
        EXPECT_EQ(controls.enabled[dpRiverPage::kNodeIconLabel], c.iconButtonsEnabled);
    }

    // Checking the schematic alone enables the icon buttons, icons cleared.
    DispOptsPageControls controls = RiverChecks(true, false);
    dpRiverPage::SchematicRule(controls);
    EXPECT_TRUE(controls.enabled[dpRiverPage::kLinkIcon]);
    dpRiverPage::IconsRule(controls);
    EXPECT_FALSE(controls.enabled[dpRiverPage::kLinkIcon]);
}

TEST(RiverPageRules, AllOffAndAllOnSetEveryBoxAndTheSchematicRule) {
    DispOptsPageControls controls = RiverChecks(true, true);
    dpRiverPage::SetAllChecks(controls, false);
    for (int id : dpRiverPage::kChecks)
        EXPECT_FALSE(controls.IsChecked(id)) << id;
    EXPECT_FALSE(controls.enabled[dpRiverPage::kStationsButton]);
    dpRiverPage::SetAllChecks(controls, true);
    for (int id : dpRiverPage::kChecks)
        EXPECT_TRUE(controls.IsChecked(id)) << id;
    EXPECT_TRUE(controls.enabled[dpRiverPage::kCrossSectionIcon]);
}
