#include "source/display/DispOptsRecordMembers.h"
#include "source/display/DispOptsRecordValues.h"
#include "source/display/SavedDisplayOptions.h"
#include "source/display/dpBasinLabelAttributes.h"
#include "source/display/dpDisplayFlags.h"
#include "source/display/dpTinDisplayAttributes.h"
#include "source/display/dpTreeDisplayAttributes.h"
#include "source/display/ui/CDlgDispOptsDrainage.h"
#include "support/DialogScript.h"

#include <QCheckBox>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

const int kDrainageCheckIds[] = {1072, 1074, 1075, 1699, 1077, 1078, 1079, 1080, 1081, 1082,
                                 1083, 1084, 1085, 1086, 1087, 1088, 1089, 1090, 1091, 1092,
                                 1093, 1094, 1095, 1056, 1058, 1226, 1059, 1076};

class DrainagePage : public ::testing::Test {
  protected:
    ~DrainagePage() override { dpClearDisplayFlags(); }
    static QCheckBox *Check(QWidget &page, int id) {
        return yvd_test::DialogItem<QCheckBox>(page, id);
    }

    yvd_test::SavedDrainageDisplayOptions saved;
};

TEST_F(DrainagePage, AllOnAndAllOffReachEveryBoxWithTheRunoffAndFillBoxes) {
    CDlgDispOptsDrainage page;
    ASSERT_TRUE(page.Create(nullptr));
    yvd_test::DialogItem<QPushButton>(page, CDlgDispOptsDrainage::kAllOnId)->click();
    for (int id : kDrainageCheckIds)
        EXPECT_TRUE(Check(page, id)->isChecked()) << id;
    yvd_test::DialogItem<QPushButton>(page, CDlgDispOptsDrainage::kAllOffId)->click();
    for (int id : kDrainageCheckIds)
        EXPECT_FALSE(Check(page, id)->isChecked()) << id;
}

TEST_F(DrainagePage, ShowsTheSwitchesAndOkAppliesEachToItsOwnValue) {
    g_showbasinrunoffcoefficients = true;
    g_basinidsatt.on = true;
    g_centroidslopemfdsdatt.on = false;
    g_centroidmfdstreamdistanceatt.on = false;
    g_colorfillbasinatt.on = false;
    g_displayflowpatterns = false;
    CDlgDispOptsDrainage page;
    ASSERT_TRUE(page.Create(nullptr));
    EXPECT_TRUE(Check(page, CDlgDispOptsDrainage::kRunoffCoefficientsId)->isChecked());
    EXPECT_TRUE(Check(page, 1072)->isChecked());
    EXPECT_FALSE(Check(page, 1226)->isChecked());

    // "Centroid Stream Distance" is 1092 and "Centroid Stream Slope" 1093.
    Check(page, 1092)->setChecked(true);
    Check(page, 1072)->setChecked(false);
    Check(page, 1226)->setChecked(true);
    Check(page, 1059)->setChecked(true);
    Check(page, CDlgDispOptsDrainage::kRunoffCoefficientsId)->setChecked(false);
    page.OnOK();
    EXPECT_TRUE(g_centroidmfdstreamdistanceatt.on);
    EXPECT_FALSE(g_centroidslopemfdsdatt.on);
    EXPECT_FALSE(g_basinidsatt.on);
    EXPECT_TRUE(g_colorfillbasinatt.on);
    EXPECT_TRUE(g_displayflowpatterns);
    EXPECT_FALSE(g_showbasinrunoffcoefficients);
    EXPECT_TRUE(dpIsRebuildAll());
}

TEST_F(DrainagePage, APageClosedWithoutOkChangesNothing) {
    g_basinidsatt.on = true;
    g_showbasinrunoffcoefficients = false;
    {
        CDlgDispOptsDrainage page;
        ASSERT_TRUE(page.Create(nullptr));
        yvd_test::DialogItem<QPushButton>(page, CDlgDispOptsDrainage::kAllOffId)->click();
        Check(page, CDlgDispOptsDrainage::kRunoffCoefficientsId)->setChecked(true);
        page.OnCancel();
    }
    EXPECT_TRUE(g_basinidsatt.on);
    EXPECT_FALSE(g_showbasinrunoffcoefficients);
}

// Distinct values in every member reach the controls and come back
// unchanged through OK.
TEST_F(DrainagePage, OkWithoutEditsPassesEveryMemberThrough) {
    EDispOptsDrainage distinct;
    int seed = 3;
    for (auto &[key, attribute] : yvd_test::DrainageAttributes(distinct))
        yvd_test::SetDistinctValues(*attribute, seed += 4);
    distinct.m_averageprecipatt.SetDisplay(true);
    distinct.m_displayflowpatterns = true;
    distinct.Apply();
    EDispOptsDrainage before;
    CDlgDispOptsDrainage page;
    ASSERT_TRUE(page.Create(nullptr));
    page.OnOK();
    EDispOptsDrainage after;
    yvd_test::ExpectSameStoredValues(yvd_test::DrainageAttributes(before),
                                     yvd_test::DrainageAttributes(after), false);
    EXPECT_TRUE(after.m_averageprecipatt.GetDisplay());
    EXPECT_TRUE(after.m_displayflowpatterns);
}

} // namespace
