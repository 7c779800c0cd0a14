#include "source/display/ui/CDlgSelectEnclosingFeaturePolygons.h"

#include "Shared1/mfc/controls/ComboBoxJUVL.h"
#include "Shared1/mfc/controls/ModalDialog.h"
#include "source/display/seEnclosingPolygonsFixture.h"
#include "source/display/seSelectionLists.h"
#include "support/PressOk.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

using zyl::mfc::GetDlgItem;
using zyl::mfc::ModalDialogScript;

// Without its hole the outer polygon also encloses the inner one's clicks,
// so a click there offers both.
class EnclosingPolygonsDialog : public se_test::EnclosingPolygons {
  protected:
    void SetUp() override {
        se_test::EnclosingPolygons::SetUp();
        hole = outer->inner;
        outer->inner = nullptr;
        seInstallEnclosingPolygonsChooser();
    }
    void TearDown() override {
        outer->inner = hole;
        ModalDialogScript() = nullptr;
        se_test::EnclosingPolygons::TearDown();
    }
    static zyl::CComboBoxJUVL *Combo(QDialog &dialog) {
        return qobject_cast<zyl::CComboBoxJUVL *>(GetDlgItem(&dialog, 1015));
    }

    fpolylooprec *hole = nullptr;
};

TEST_F(EnclosingPolygonsDialog, StepsThroughTheCandidatesAndOkKeepsTheChosenOne) {
    ModalDialogScript() = [this](QDialog &dialog) {
        EXPECT_EQ(dialog.windowTitle().toStdString(), "Select Feature Polygon");
        zyl::CComboBoxJUVL *combo = Combo(dialog);
        ASSERT_EQ(combo->count(), 2);
        EXPECT_EQ(combo->itemText(0).toStdString(), "Polygon #" + std::to_string(outer->id));
        EXPECT_EQ(combo->currentIndex(), 1) << "the smaller polygon first";
        EXPECT_TRUE(inner->selected);
        combo->setCurrentIndex(0);
        EXPECT_TRUE(outer->selected);
        EXPECT_FALSE(inner->selected);
        yvd_test::PressOk(dialog);
    };
    EXPECT_EQ(sePickPolygon(Pt2i(50, 50)), 1);
    EXPECT_TRUE(outer->selected);
    EXPECT_FALSE(inner->selected);
    EXPECT_TRUE(seIsBasinSelected(basin.get()));
}

TEST_F(EnclosingPolygonsDialog, CancelUnselectsTheHighlightedCandidate) {
    ModalDialogScript() = [](QDialog &dialog) {
        Combo(dialog)->setCurrentIndex(0);
        dialog.reject();
    };
    sePickPolygon(Pt2i(50, 50));
    EXPECT_FALSE(outer->selected);
    EXPECT_FALSE(inner->selected);
    EXPECT_TRUE(seIsBasinSelected(basin.get())) << "the basin stays listed";
}

} // namespace
