#include "source/Feature/ui/DlgBasinPolyAtts.h"

#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/mfc/controls/ModalDialog.h"
#include "shared/feature/FeatureAttributes.h"
#include "support/CalcLinkDialogTest.h"

#include "../../../support/PressOk.h"

#include <QComboBox>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

using TarnwickProject::GetProject;
using zyl::feature::CDlgBasinPolyAtts;

class DlgBasinPolyAttsTest : public yvd_test::CalcLinkDialogTest {
  protected:
    fpolyrec poly{std::make_shared<fpolyattrec>()};
};

TEST_F(DlgBasinPolyAttsTest, TickingCreatesAnAnalysisAndDeletingTheOnlyOneKeepsAnEmptyLink) {
    GetProject().AddRationalCalc();
    zyl::mfc::ModalDialogScript() = [](QDialog &shown) {
        EXPECT_FALSE(Item(shown, 1752)->isEnabled());
        EXPECT_FALSE(Item(shown, 2697)->isEnabled());
        QTest::mouseClick(Item(shown, CDlgBasinPolyAtts::IDC_RATIONAL), Qt::LeftButton);
        EXPECT_EQ(qobject_cast<QComboBox *>(Item(shown, 1752))->currentText().toStdString(),
                  "Rational Method 2")
            << "a new analysis even when others exist";
        yvd_test::PressOk(shown);
    };
    ASSERT_TRUE(feRunBasinPolyAtts(&poly));
    ASSERT_NE(poly.atts->rationalCalc, nullptr);
    GUID linked{};
    ASSERT_TRUE(poly.atts->rationalCalc->GetGuid(linked));
    EXPECT_EQ(GetProject().FindCalcIndex(linked), 1);

    GetProject().RemoveCalcByGuid(GetProject().m_calcs.front()->GetGuid());
    zyl::mfc::ModalDialogScript() = [](QDialog &shown) {
        QTest::mouseClick(Item(shown, 2698), Qt::LeftButton);
        EXPECT_FALSE(Item(shown, 1752)->isEnabled());
        yvd_test::PressOk(shown);
    };
    ASSERT_TRUE(feRunBasinPolyAtts(&poly));
    ASSERT_NE(poly.atts->rationalCalc, nullptr) << "the box stays ticked";
    EXPECT_FALSE(poly.atts->rationalCalc->HasGuid());
    EXPECT_TRUE(GetProject().m_calcs.empty());

    zyl::mfc::ModalDialogScript() = [](QDialog &shown) {
        QTest::mouseClick(Item(shown, CDlgBasinPolyAtts::IDC_RATIONAL), Qt::LeftButton);
        QTest::mouseClick(Item(shown, CDlgBasinPolyAtts::IDC_RATIONAL), Qt::LeftButton);
        yvd_test::PressOk(shown);
    };
    ASSERT_TRUE(feRunBasinPolyAtts(&poly));
    EXPECT_EQ(poly.atts->rationalCalc, nullptr) << "a cleared box removes the link";
    EXPECT_EQ(GetProject().m_calcs.size(), 1u) << "the analysis stays in the project";
}

} // namespace
