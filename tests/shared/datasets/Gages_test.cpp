#include "shared/datasets/Gages.h"

#include "Shared1/settings/SettingsAccess.h"
#include "Shared1/settings/SettingsFile.h"
#include "shared/datasets/functionrec.h"
#include "shared/graphics/grReservedColors.h"

#include "support/ScratchProfile.h"

#include <gtest/gtest.h>

namespace {

// Starts and ends with no gages, no groups and the gage number 0.
class GageList : public ::testing::Test {
  protected:
    void SetUp() override { gaGages() = GageState{}; }
    void TearDown() override { gaGages() = GageState{}; }
};

} // namespace

TEST_F(GageList, NewGagesAreNumberedPlacedAndPrepended) {
    gagerec *first = gaCreateGage();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name, "new gage1");
    EXPECT_EQ(first->location, Pt3d(2, 2, 0));
    EXPECT_EQ(first->direction, Pt3d(0, 1, 0));
    EXPECT_TRUE(first->visible);
    EXPECT_FALSE(first->selected);
    EXPECT_EQ(first->color.ToColorRef(), grReservedColorRGB(3).ToColorRef());

    gagerec *second = gaCreateGage();
    EXPECT_EQ(second->name, "new gage2");
    EXPECT_EQ(second->location, Pt3d(4, 4, 0));
    EXPECT_EQ(&gaGages().gages.front(), second);
    EXPECT_EQ(gaGetGageCount(), 2);

    // The number only grows: a gage made after a deletion takes the next one.
    second->selected = true;
    gaDeleteSelectedGages();
    EXPECT_EQ(gaGetGageCount(), 1);
    EXPECT_EQ(gaCreateGage()->name, "new gage3");
}

TEST_F(GageList, CurveGroupsAreFoundByDatasetOrByNameAndDeletedWithTheirCurves) {
    functionrec depth;
    gagecurvegroup *byDataset = gaiCreateCurvegroup(&depth, "depth");
    gagecurvegroup *byName = gaiCreateCurvegroup(nullptr, "flow");
    EXPECT_NE(byDataset, byName);
    EXPECT_EQ(gaiCreateCurvegroup(&depth, "renamed"), byDataset);
    EXPECT_EQ(gaiCreateCurvegroup(nullptr, "flow"), byName);
    // Without a dataset the name alone decides, whatever group bears it.
    EXPECT_EQ(gaiCreateCurvegroup(nullptr, "depth"), byDataset);
    EXPECT_EQ(gaGages().groups.size(), 2u);

    gagerec *a = gaCreateGage();
    gagerec *b = gaCreateGage();
    for (gagerec *gage : {a, b}) {
        gaiCreateGageCurve(*gage)->group = byDataset;
        gaiCreateGageCurve(*gage)->group = byName;
    }
    gaiDeleteCurvegroup(&depth, nullptr);
    for (gagerec *gage : {a, b}) {
        ASSERT_EQ(gage->curves.size(), 1u);
        EXPECT_EQ(gage->curves.front().group, byName);
    }
    gaiDeleteCurvegroup(nullptr, "no such group");
    EXPECT_EQ(gaGages().groups.size(), 1u);

    gaDeleteAllGages();
    EXPECT_EQ(gaGetGageCount(), 0);
    EXPECT_TRUE(gaGages().groups.empty());
}

TEST_F(GageList, NewCurvesStartWithAnEmptyRange) {
    gagecurve *curve = gaiCreateGageCurve(*gaCreateGage());
    EXPECT_EQ(curve->minimum, 1e11);
    EXPECT_EQ(curve->maximum, -1e11);
    curve->Widen(3);
    curve->Widen(-1);
    EXPECT_EQ(curve->minimum, -1);
    EXPECT_EQ(curve->maximum, 3);
}

TEST_F(GageList, DisplaySettingsGoToTheGagesSectionAndBack) {
    yvd_test::ScratchProfile scratch;
    stClearModules(false);
    GageSettings &settings = gaGages().settings;
    settings.showGages = false;
    settings.showNames = false;
    settings.size = 17;
    settings.length = 45;
    gaExchangeGageSettings(true);
    std::string text;
    ASSERT_TRUE(stReadSettingsValue("Gages", "Gage Radius", text, false));
    EXPECT_EQ(text, "17");
    settings = GageSettings{};
    gaExchangeGageSettings(false);
    EXPECT_FALSE(settings.showGages);
    EXPECT_TRUE(settings.showVectors);
    EXPECT_FALSE(settings.showNames);
    EXPECT_EQ(settings.size, 17);
    EXPECT_EQ(settings.length, 45);
    stClearModules(false);
}
