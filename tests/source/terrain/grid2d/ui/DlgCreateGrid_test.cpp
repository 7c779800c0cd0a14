#include "source/terrain/grid2d/ui/DlgCreateGrid.h"

#include "Shared1/mfc/controls/ControlIds.h"
#include "Shared1/mfc/controls/EditJUVL.h"
#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/mfc/controls/ModalDialog.h"
#include "shared/datasets/fdgridrecord.h"
#include "source/display/dpDisplayFlags.h"
#include "source/terrain/grid2d/fdActiveGrid.h"
#include "source/terrain/grid2d/fdGridParams.h"
#include "support/CapturedMessages.h"
#include "support/PressOk.h"
#include "support/ScratchProfile.h"

#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using zyl::mfc::GetDlgItem;
using zyl::mfc::ModalDialogScript;

template <class W> W *CreateGridItem(QDialog &dialog, int id) {
    return qobject_cast<W *>(GetDlgItem(&dialog, id));
}

class DlgCreateGridTest : public ::testing::Test {
  protected:
    void SetUp() override { fdAskGridForGssha(params, 0, false, false); }
    void TearDown() override {
        ModalDialogScript() = nullptr;
        daDelete2DGrid();
        dpClearDisplayFlags();
    }
    yvd_test::ScratchProfile profile;
    yvd_test::CapturedMessages messages;
    fdgridparams params;
};

TEST_F(DlgCreateGridTest, TheSizeModeChoosesTheControlsAndOkTakesThem) {
    ModalDialogScript() = [](QDialog &dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Create Grid");
        EXPECT_TRUE(
            CreateGridItem<QRadioButton>(dialog, CDlgCreateGrid::IDC_X_BY_COUNT)->isChecked());
        EXPECT_TRUE(
            CreateGridItem<QRadioButton>(dialog, CDlgCreateGrid::IDC_CELL_CENTERED)->isChecked());
        EXPECT_EQ(
            CreateGridItem<zyl::CEditJUVLFloat>(dialog, CDlgCreateGrid::IDC_X_END)->GetValue(),
            100);
        EXPECT_TRUE(GetDlgItem(&dialog, CDlgCreateGrid::IDC_X_COUNT)->isEnabled());
        EXPECT_FALSE(GetDlgItem(&dialog, CDlgCreateGrid::IDC_X_BASE)->isEnabled());
        QTest::mouseClick(GetDlgItem(&dialog, CDlgCreateGrid::IDC_X_BY_SIZE), Qt::LeftButton);
        EXPECT_FALSE(GetDlgItem(&dialog, CDlgCreateGrid::IDC_X_COUNT)->isEnabled());
        EXPECT_TRUE(GetDlgItem(&dialog, CDlgCreateGrid::IDC_X_BASE)->isEnabled());
        EXPECT_TRUE(GetDlgItem(&dialog, CDlgCreateGrid::IDC_X_LIMIT)->isEnabled());
        EXPECT_TRUE(GetDlgItem(&dialog, CDlgCreateGrid::IDC_Y_COUNT)->isEnabled());
        CreateGridItem<zyl::CEditJUVLFloat>(dialog, CDlgCreateGrid::IDC_X_BASE)->SetValue(5.0, 3);
        CreateGridItem<zyl::CEditJUVLInt>(dialog, CDlgCreateGrid::IDC_Y_COUNT)->SetValue(4);
        QTest::mouseClick(GetDlgItem(&dialog, CDlgCreateGrid::IDC_MESH_CENTERED), Qt::LeftButton);
        yvd_test::PressOk(dialog);
    };
    ASSERT_TRUE(fdRunCreateGridDialog(params));
    EXPECT_EQ(params.xSizeMode, 1);
    EXPECT_EQ(params.baseSizeX, 5);
    EXPECT_EQ(params.numCellsY, 4);
    EXPECT_EQ(params.gridType, 0);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(DlgCreateGridTest, OkMakesTheActiveGridAndAReversedRangeNone) {
    ModalDialogScript() = [](QDialog &dialog) { yvd_test::PressOk(dialog); };
    ASSERT_TRUE(fdRunCreateGrid(params));
    ASSERT_NE(fdGetActiveGrid(), nullptr);
    EXPECT_EQ(fdGetActiveGrid()->cells.size(), 100u);
    EXPECT_TRUE(dpGetDisplayFlag(98));
    params.xBegin = 200;
    params.xSizeMode = 1;
    EXPECT_FALSE(fdRunCreateGrid(params));
    EXPECT_NE(fdGetActiveGrid(), nullptr) << "a refused record leaves the grid";
    EXPECT_EQ(
        messages.Texts(),
        std::vector<std::string>({"The beginning X-value should be less than the end X-value."}));
}

TEST_F(DlgCreateGridTest, GridToGridStartsFromTheActiveGrid) {
    ModalDialogScript() = [](QDialog &dialog) { yvd_test::PressOk(dialog); };
    ASSERT_TRUE(fdRunCreateGrid(params));
    const fdgridrecord *old = fdGetActiveGrid();
    ModalDialogScript() = [](QDialog &dialog) {
        EXPECT_EQ(
            CreateGridItem<zyl::CEditJUVLFloat>(dialog, CDlgCreateGrid::IDC_X_END)->GetValue(),
            100);
        CreateGridItem<zyl::CEditJUVLInt>(dialog, CDlgCreateGrid::IDC_X_COUNT)->SetValue(5);
        yvd_test::PressOk(dialog);
    };
    ASSERT_TRUE(fdRunGridToGrid());
    ASSERT_NE(fdGetActiveGrid(), old);
    EXPECT_EQ(fdGetActiveGrid()->ncellsx, 5);
    ModalDialogScript() = [](QDialog &dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); };
    const fdgridrecord *kept = fdGetActiveGrid();
    EXPECT_FALSE(fdRunGridToGrid());
    EXPECT_EQ(fdGetActiveGrid(), kept);
}

TEST_F(DlgCreateGridTest, AGsshaGridTakesOnlyTheXSpacing) {
    params.forGssha = true;
    params.xSizeMode = params.ySizeMode = 1;
    ModalDialogScript() = [](QDialog &dialog) {
        for (const int id : {CDlgCreateGrid::IDC_Y_BEGIN, CDlgCreateGrid::IDC_Y_COUNT,
                             CDlgCreateGrid::IDC_Y_BY_SIZE, CDlgCreateGrid::IDC_MESH_CENTERED,
                             CDlgCreateGrid::IDC_X_LIMIT})
            EXPECT_FALSE(GetDlgItem(&dialog, id)->isEnabled()) << id;
        EXPECT_TRUE(GetDlgItem(&dialog, CDlgCreateGrid::IDC_X_BASE)->isEnabled());
        EXPECT_TRUE(
            CreateGridItem<QRadioButton>(dialog, CDlgCreateGrid::IDC_CELL_CENTERED)->isChecked());
        EXPECT_TRUE(
            CreateGridItem<QRadioButton>(dialog, CDlgCreateGrid::IDC_X_BY_SIZE)->isChecked());
        QTest::mouseClick(GetDlgItem(&dialog, CDlgCreateGrid::IDC_X_BY_COUNT), Qt::LeftButton);
        CreateGridItem<zyl::CEditJUVLInt>(dialog, CDlgCreateGrid::IDC_X_COUNT)->SetValue(20);
        yvd_test::PressOk(dialog);
    };
    // The data's default box is 100 wide: 20 cells of 5, square.
    fdRunCreateGridDialog(params);
    EXPECT_EQ(params.numCellsX, 20);
    EXPECT_EQ(params.baseSizeX, 5);
    EXPECT_EQ(params.baseSizeY, 5);
    EXPECT_EQ(params.xSizeMode, 0);
}

} // namespace
