#include "source/Feature/ui/DlgDrainagePointAtts.h"

#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/mfc/controls/ModalDialog.h"
#include "shared/feature/FeatureAttributes.h"
#include "support/CalcLinkDialogTest.h"
#include "support/FeatureCoverage.h"

#include "../../../support/PressOk.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using TarnwickProject::GetProject;
using zyl::feature::CDlgDrainagePointAtts;

// Per row (weir, detention basin, curb inlet): check box, combo box, "New".
constexpr int rowChecks[] = {CDlgDrainagePointAtts::IDC_WEIR, CDlgDrainagePointAtts::IDC_DETENTION,
                             CDlgDrainagePointAtts::IDC_CURB_INLET};
constexpr int rowCombos[] = {1752, 1753, 1754};
constexpr int rowNewButtons[] = {2691, 2693, 2695};

class DlgDrainagePointAttsTest : public yvd_test::CalcLinkDialogTest {
  protected:
    void SetUp() override {
        CalcLinkDialogTest::SetUp();
        point = coverage.Node({0, 0, 0});
        if (!point->node->atts)
            point->node->atts = std::make_shared<fnodeattrec>();
    }
    // Runs the dialog with the user's part; answers whether it ended with OK.
    bool Run(const std::function<void(QWidget &)> &user) {
        zyl::mfc::ModalDialogScript() = [&](QDialog &shown) { user(shown); };
        return feRunDrainagePointAtts(point);
    }
    static QComboBox *Combo(QWidget &dialog, int row) {
        return qobject_cast<QComboBox *>(Item(dialog, rowCombos[row]));
    }
    std::string StoredGuidText(int row) const {
        GUID guid{};
        const auto &links = point->node->atts->calcGuids;
        if (!links || !links->holders[row].GetGuid(guid))
            return {};
        for (const auto &calc : GetProject().m_calcs)
            if (HydCalcs::SameGuid(calc->GetGuid(), guid))
                return calc->GetName();
        return "(deleted)";
    }

    yvd_test::FeatureCoverage coverage;
    fpointrec *point = nullptr;
};

TEST_F(DlgDrainagePointAttsTest, RowsTurnedOnMakeAndRenameCalculatorsAndOkStoresTheLinks) {
    EXPECT_TRUE(Run([](QWidget &shown) {
        for (int row = 0; row < 3; ++row) {
            EXPECT_FALSE(Combo(shown, row)->isEnabled());
            EXPECT_FALSE(Item(shown, rowNewButtons[row])->isEnabled());
        }
        yvd_test::PressOk(shown);
    }));
    EXPECT_EQ(point->node->atts->calcGuids, nullptr) << "no row on: no link record";

    EXPECT_TRUE(Run([](QWidget &shown) {
        QTest::mouseClick(Item(shown, rowChecks[1]), Qt::LeftButton);
        QComboBox *combo = Combo(shown, 1);
        ASSERT_TRUE(combo->isEnabled());
        EXPECT_EQ(combo->currentText().toStdString(), "Detention Basin");
        combo->lineEdit()->selectAll();
        QTest::keyClicks(combo->lineEdit(), "Pond");
        EXPECT_EQ(combo->currentText().toStdString(), "Pond");
        EXPECT_FALSE(combo->lineEdit()->hasSelectedText());
        QTest::mouseClick(Item(shown, rowChecks[2]), Qt::LeftButton);
        QTest::mouseClick(Item(shown, rowChecks[2]), Qt::LeftButton);
        yvd_test::PressOk(shown);
    }));
    EXPECT_EQ(StoredGuidText(0), "");
    EXPECT_EQ(StoredGuidText(1), "Pond");
    EXPECT_EQ(StoredGuidText(2), "") << "a row turned off again is cleared at OK";
    EXPECT_EQ(GetProject().m_calcs.size(), 2u) << "the curb inlet stays in the project";
}

TEST_F(DlgDrainagePointAttsTest, ALinkToADeletedCalculatorIsRepairedButCancelKeepsTheStoredLink) {
    point->node->atts->calcGuids = std::make_shared<EPointCalcGuids>();
    point->node->atts->calcGuids->holders[0].SetFromString(
        "{0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0}");
    EXPECT_FALSE(Run([](QWidget &shown) {
        EXPECT_TRUE(qobject_cast<QAbstractButton *>(Item(shown, rowChecks[0]))->isChecked());
        EXPECT_EQ(Combo(shown, 0)->currentText().toStdString(), "Weir");
    }));
    ASSERT_EQ(GetProject().m_calcs.size(), 1u);
    EXPECT_EQ(GetProject().m_calcs.front()->GetName(), "Weir");
    EXPECT_EQ(StoredGuidText(0), "(deleted)");
}

} // namespace
