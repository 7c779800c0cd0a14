#include "source/display/ui/seAskSelectThinTriangles.h"

#include "Shared1/mfc/controls/ModalDialog.h"
#include "source/display/seClearAllSelections.h"
#include "source/display/seSelectionLists.h"
#include "source/terrain/tin/tinrecord.h"
#include "support/PressOk.h"
#include "support/ScratchProfile.h"
#include "support/TinFixtures.h"

#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using zyl::mfc::GetDlgItem;
using zyl::mfc::ModalDialogScript;

// An active TIN of one sliver, thin by either choice.
class AskSelectThinTriangles : public ::testing::Test {
  protected:
    void SetUp() override {
        seClearAllSelections();
        tin = tnNewTin(tnTinList(), false, nullptr);
        tnSetActiveTin(tin, tnTinList());
    }
    void TearDown() override {
        ModalDialogScript() = nullptr;
        seClearAllSelections();
        tnDeleteAllTins(tnTinList());
    }
    void MakeBoundarySliver() {
        const auto v = yvd_test::AddTinVertices(*tin, {{0, 0, 0}, {5, 0.2, 0}, {10, 0, 0}});
        yvd_test::AddTinTriangles(*tin, v, {{0, 1, 2}});
    }

    yvd_test::ScratchProfile profile;
    tinrecord *tin = nullptr;
};

TEST_F(AskSelectThinTriangles, CancellingSelectsNothingAndOkRunsTheChosenSearch) {
    MakeBoundarySliver();
    ModalDialogScript() = [](QDialog &dialog) {
        EXPECT_EQ(qobject_cast<QRadioButton *>(GetDlgItem(&dialog, 1001))->text(),
                  kSeThinBoundaryOnlyText);
        dialog.reject();
    };
    seAskSelectThinTriangles();
    EXPECT_EQ(seCountSelectedTriangles(), 0);

    ModalDialogScript() = [](QDialog &dialog) {
        QTest::mouseClick(GetDlgItem(&dialog, 1002), Qt::LeftButton);
        yvd_test::PressOk(dialog);
    };
    seAskSelectThinTriangles();
    EXPECT_EQ(seCountSelectedTriangles(), 1);
}

} // namespace
