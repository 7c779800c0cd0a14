#include "source/Feature/ui/DlgStreamArcAtts.h"

#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/mfc/controls/ModalDialog.h"
#include "shared/feature/FeatureAttributes.h"
#include "support/CalcLinkDialogTest.h"
#include "support/FeatureCoverage.h"

#include "../../../support/PressOk.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using HydCalcs::EHydCalcs;
using TarnwickProject::GetProject;
using zyl::feature::CDlgStreamArcAtts;

class DlgStreamArcAttsTest : public yvd_test::CalcLinkDialogTest {
  protected:
    yvd_test::FeatureCoverage coverage;
};

TEST_F(DlgStreamArcAttsTest, RiprapRowUsesTheThirdHolderAndKindsStaySeparate) {
    farcrec *arc = coverage.Arc({{0, 0, 0}, {10, 0, 0}});
    GetProject().AddRiprapCalc();
    GetProject().AddChannelCalc();
    const std::string riprap = GetProject().m_calcs.front()->GetGuidText();
    arc->atts->calcGuids = std::make_shared<EArcCalcGuids>();
    arc->atts->calcGuids->holders[2].SetFromString(riprap);

    zyl::mfc::ModalDialogScript() = [](QDialog &shown) {
        const auto checked = [&](int id) {
            return qobject_cast<QAbstractButton *>(Item(shown, id))->isChecked();
        };
        EXPECT_FALSE(checked(CDlgStreamArcAtts::IDC_CHANNEL));
        EXPECT_FALSE(checked(CDlgStreamArcAtts::IDC_CURB_GUTTER));
        EXPECT_TRUE(checked(CDlgStreamArcAtts::IDC_RIPRAP));
        EXPECT_EQ(qobject_cast<QComboBox *>(Item(shown, 1755))->currentText().toStdString(),
                  "Riprap");
        QTest::mouseClick(Item(shown, CDlgStreamArcAtts::IDC_LINING), Qt::LeftButton);
        const QComboBox *lining = qobject_cast<QComboBox *>(Item(shown, 1753));
        EXPECT_EQ(lining->count(), 1) << "the channel calculator is not a lining one";
        EXPECT_EQ(lining->currentText().toStdString(), "Channel Lining");
        yvd_test::PressOk(shown);
    };
    ASSERT_TRUE(feRunStreamArcAtts(arc));
    const EArcCalcGuids &stored = *arc->atts->calcGuids;
    GUID guid{};
    ASSERT_TRUE(stored.holders[2].GetGuid(guid));
    EXPECT_EQ(GetProject().FindCalcIndex(guid), 0);
    ASSERT_TRUE(stored.holders[1].GetGuid(guid));
    EXPECT_EQ(GetProject().m_calcs[std::size_t(GetProject().FindCalcIndex(guid))]->GetKind(),
              EHydCalcs::LINING);
    EXPECT_FALSE(stored.holders[0].HasGuid());
    EXPECT_FALSE(stored.holders[3].HasGuid());
}

} // namespace
