#include "Shared1/mfc/controls/EditJUVL.h"
#include "shared/mfc/ui/AttributeButtons.h"
#include "source/display/DispOptsRecordMembers.h"
#include "source/display/DispOptsRecordValues.h"
#include "source/display/SavedDisplayOptions.h"
#include "source/display/dpDemDisplayAttributes.h"
#include "source/display/dpDisplayFlags.h"
#include "source/display/dpTinDisplayAttributes.h"
#include "source/display/ui/CDlgDispOptsTINDrain.h"
#include "support/DialogScript.h"

#include <QCheckBox>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

const int kTinDrainCheckIds[] = {1038, 1040, 1041, 1052, 1054, 1055};

class TinDrainPage : public ::testing::Test {
  protected:
    ~TinDrainPage() override { dpClearDisplayFlags(); }
    static QCheckBox *Check(QWidget &page, int id) {
        return yvd_test::DialogItem<QCheckBox>(page, id);
    }

    yvd_test::SavedTinDrainDisplayOptions saved;
};

TEST_F(TinDrainPage, ShowsTheValuesWithAtLeastOneTriangleAndOkAppliesThem) {
    g_numflowtris = 0;
    g_terminiatt.color = zyl::Color4{5, 6, 7, 0};
    g_termininameatt.on = false;
    g_displaytinbasinpatterns = true;
    g_displaydembasinpatterns = false;
    g_downoveratt.u.line.width = 4;
    CDlgDispOptsTINDrain page;
    ASSERT_TRUE(page.Create(nullptr));
    EXPECT_EQ(yvd_test::DialogItem<zyl::CEditJUVLInt>(page, CDlgDispOptsTINDrain::kFlowTrianglesId)
                  ->GetValue(),
              1);
    EXPECT_EQ(yvd_test::DialogItem<zyl::CColorButtonPoint>(page, 1039)->GetColor(),
              (zyl::Color4{5, 6, 7, 0}).ToColorRef());
    EXPECT_FALSE(Check(page, 1040)->isChecked());
    // The basin patterns box shows the TIN's switch.
    EXPECT_TRUE(Check(page, CDlgDispOptsTINDrain::kBasinPatternsId)->isChecked());

    yvd_test::DialogItem<zyl::CColorButton>(page, 1066)->SetColor(0x00030201u);
    Check(page, 1040)->setChecked(true);
    page.OnOK();
    EXPECT_EQ(g_numflowtris, 1);
    EXPECT_TRUE(g_termininameatt.on);
    EXPECT_EQ(g_downoveratt.color, (zyl::Color4{1, 2, 3, 0}));
    EXPECT_EQ(g_downoveratt.u.line.width, 4);
    EXPECT_TRUE(g_displaytinbasinpatterns);
    EXPECT_TRUE(g_displaydembasinpatterns);
    EXPECT_TRUE(dpIsRebuildAll());
}

TEST_F(TinDrainPage, AllOffClearsTheSixBoxesAndLeavesTheEditAndColours) {
    g_numflowtris = 30;
    g_pipeatt.color = zyl::Color4{9, 8, 7, 0};
    CDlgDispOptsTINDrain page;
    ASSERT_TRUE(page.Create(nullptr));
    yvd_test::DialogItem<QPushButton>(page, CDlgDispOptsTINDrain::kAllOnId)->click();
    for (int id : kTinDrainCheckIds)
        EXPECT_TRUE(Check(page, id)->isChecked()) << id;
    yvd_test::DialogItem<QPushButton>(page, CDlgDispOptsTINDrain::kAllOffId)->click();
    for (int id : kTinDrainCheckIds)
        EXPECT_FALSE(Check(page, id)->isChecked()) << id;
    EXPECT_EQ(yvd_test::DialogItem<zyl::CEditJUVLInt>(page, CDlgDispOptsTINDrain::kFlowTrianglesId)
                  ->GetValue(),
              30);
    EXPECT_EQ(yvd_test::DialogItem<zyl::CColorButton>(page, 1062)->GetColor(),
              (zyl::Color4{9, 8, 7, 0}).ToColorRef());
}

TEST_F(TinDrainPage, APageClosedWithoutOkChangesNothing) {
    g_terminiatt.on = true;
    g_numflowtris = 12;
    {
        CDlgDispOptsTINDrain page;
        ASSERT_TRUE(page.Create(nullptr));
        Check(page, 1038)->setChecked(false);
        yvd_test::DialogItem<zyl::CEditJUVLInt>(page, CDlgDispOptsTINDrain::kFlowTrianglesId)
            ->SetValue(99);
        page.OnCancel();
    }
    EXPECT_TRUE(g_terminiatt.on);
    EXPECT_EQ(g_numflowtris, 12);
}

// Distinct values in every member reach the controls and come back
// unchanged through OK.
TEST_F(TinDrainPage, OkWithoutEditsPassesEveryMemberThrough) {
    EDispOptsTINDrain distinct;
    int seed = 3;
    for (auto &[key, attribute] : yvd_test::TinDrainAttributes(distinct))
        yvd_test::SetDistinctValues(*attribute, seed += 4);
    distinct.m_numflowtris = 17;
    g_displaytinbasinpatterns = true;
    distinct.Apply();
    EDispOptsTINDrain before;
    CDlgDispOptsTINDrain page;
    ASSERT_TRUE(page.Create(nullptr));
    page.OnOK();
    EDispOptsTINDrain after;
    yvd_test::ExpectSameStoredValues(yvd_test::TinDrainAttributes(before),
                                     yvd_test::TinDrainAttributes(after), false);
    EXPECT_EQ(after.m_numflowtris, 17);
    EXPECT_TRUE(g_displaytinbasinpatterns);
}

} // namespace
