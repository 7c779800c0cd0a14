#include "source/display/EContourLegend.h"

#include "Shared1/settings/SettingsAccess.h"
#include "Shared1/settings/SettingsFile.h"

#include <gtest/gtest.h>

namespace {

TEST(ContourLegend, DefaultsAndSettingsKeysInItsSection) {
    stClearModules(false);
    EContourLegend legend;
    EXPECT_EQ(legend.GetSection(), "ContourLegend");
    EXPECT_EQ(legend.title, "Bad Programmer");
    EXPECT_EQ(legend.itemspacing, 200);
    EXPECT_EQ(legend.width, 20);
    EXPECT_FALSE(legend.visible);
    EXPECT_FALSE(legend.sciNotes);

    legend.visible = true;
    legend.location = ELegend::BottomRight;
    legend.xLoc = 12.5;
    legend.title = "Depth";
    legend.fontcolor = zyl::Color4{10, 20, 30, 0};
    legend.itemspacing = 150;
    legend.sciNotes = true;
    legend.Serialize(true);
    int spacing = 0;
    EXPECT_TRUE(stGetIntSetting("ContourLegend", "itemspacing", spacing, false, false));
    EXPECT_EQ(spacing, 150);

    EContourLegend read;
    read.Serialize(false);
    EXPECT_TRUE(read.visible);
    EXPECT_EQ(read.location, ELegend::BottomRight);
    EXPECT_EQ(read.xLoc, 12.5);
    EXPECT_EQ(read.title, "Depth");
    EXPECT_EQ(read.fontcolor.g, 20);
    EXPECT_EQ(read.itemspacing, 150);
    EXPECT_TRUE(read.sciNotes);
    stClearModules(false);

    // A section without the keys leaves every field.
    EContourLegend untouched;
    untouched.Serialize(false);
    EXPECT_EQ(untouched.title, "Bad Programmer");
    EXPECT_EQ(untouched.itemspacing, 200);
}

} // namespace
