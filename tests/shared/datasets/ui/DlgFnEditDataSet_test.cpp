#include "shared/datasets/ui/DlgFnEditDataSet.h"

#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/mfc/controls/ModalDialog.h"
#include "Shared1/mfc/spreadsheet/SpreadSheetJUVL.h"
#include "shared/datasets/DatasetOperations.h"
#include "shared/datasets/fdgridrecord.h"
#include "shared/datasets/functionrec.h"
#include "shared/etree/ETreeItem.h"
#include "source/Main/frameCurrentModule.h"
#include "source/terrain/grid2d/fdGridFrames.h"

#include "../../../support/DatasetFixtures.h"
#include "../../../support/PressOk.h"

#include <gtest/gtest.h>

namespace {

using zyl::CDlgFnEditDataSet;

// A current grid of 2 x 3 cells with values on its cells and a dataset of
// two steps under the grid's item.
class DlgFnEditDataSetTest : public ::testing::Test {
  protected:
    void SetUp() override {
        grid.ncellsx = 3;
        grid.ncellsy = 2;
        grid.fdAllocateRecords(6, 12);
        fdCurrentGrid = &grid;
        frameCurrentModuleHook() = [] { return 6; };
        dataset = fnNewFunction(&grid.scalarlist, 109, &gridItem, 0);
        dataset->SetName("depth");
        yvd_test::WriteDatasetSteps(*dataset,
                                    {{0, {1, 2, 3, 4, 5, 6}, {}}, {1, {6, 5, 4, 3, 2, 1}, {}}});
    }
    void TearDown() override {
        zyl::mfc::ModalDialogScript() = nullptr;
        frameCurrentModuleHook() = nullptr;
        fdCurrentGrid = nullptr;
        fnDeleteAllFunctions(&grid.scalarlist);
    }
    static zyl::CSpreadSheetJUVL &Sheet(QDialog &dialog) {
        return *static_cast<zyl::CSpreadSheetJUVL *>(
            static_cast<CDlgFnEditDataSet &>(dialog).GetDlgItem(1072));
    }

    fdgridrecord grid;
    ETreeItem2DGrid gridItem{&grid};
    functionrec *dataset = nullptr;
};

bool ReadOnly(zyl::CSpreadSheetJUVL &sheet, int row, int col) {
    return (sheet.GetItemState(row, col) & zyl::GVIS_READONLY) != 0;
}

} // namespace

TEST_F(DlgFnEditDataSetTest, GridCellsAreListedAndOnlyTheValuesEdited) {
    CDlgFnEditDataSet dialog(dataset, 1000, 6, 6, true);
    zyl::mfc::ModalDialogScript() = [](QDialog &shown) {
        zyl::CSpreadSheetJUVL &sheet = Sheet(shown);
        ASSERT_EQ(sheet.GetRowCount(), 7);
        ASSERT_EQ(sheet.GetColumnCount(), 5);
        EXPECT_EQ(sheet.GetItemText(0, 1), "id");
        EXPECT_EQ(sheet.GetItemText(0, 4), "f");
        const char *positions[][3] = {{"1", "1", "1"}, {"2", "1", "2"}, {"3", "1", "3"},
                                      {"4", "2", "1"}, {"5", "2", "2"}, {"6", "2", "3"}};
        for (int row = 1; row <= 6; ++row) {
            EXPECT_EQ(sheet.GetItemText(row, 0), std::to_string(row));
            for (int col = 1; col <= 3; ++col) {
                EXPECT_EQ(sheet.GetItemText(row, col), positions[row - 1][col - 1]);
                EXPECT_TRUE(ReadOnly(sheet, row, col));
            }
            EXPECT_FALSE(ReadOnly(sheet, row, 4));
        }
        EXPECT_EQ(sheet.GetItemText(3, 4), "3.0");
        EXPECT_TRUE(static_cast<CDlgFnEditDataSet &>(shown).GetDlgItem(1068)->isHidden());

        EXPECT_FALSE(sheet.ValidateAndModifyCellContents(3, 4, "abc"));
        EXPECT_EQ(sheet.GetItemText(3, 4), "3.0");
        EXPECT_TRUE(sheet.ValidateAndModifyCellContents(3, 4, "7.5"));
        EXPECT_TRUE(sheet.ValidateAndModifyCellContents(5, 4, "1e3"));
        EXPECT_EQ(sheet.GetItemText(5, 4), "1000.0");
        yvd_test::PressOk(shown);
    };
    ASSERT_EQ(dialog.DoModal(), zyl::mfc::IDOK);
    functionrec *rebuilt = dialog.GetDataSet();
    ASSERT_NE(rebuilt, dataset);
    std::vector<float> values;
    std::vector<unsigned char> flags;
    const int count = 6;
    ASSERT_TRUE(rebuilt->GetValues(0, values, flags, &count, &count));
    EXPECT_EQ(values, (std::vector<float>{1, 2, 7.5, 4, 1000, 6}));
    ASSERT_TRUE(rebuilt->GetValues(1, values, flags, &count, &count));
    EXPECT_EQ(values, (std::vector<float>{6, 5, 4, 3, 2, 1}));
}

TEST_F(DlgFnEditDataSetTest, AViewOnlyEditorChangesNothing) {
    grid.type = 0;
    CDlgFnEditDataSet dialog(dataset, 1000, 6, 6, false);
    zyl::mfc::ModalDialogScript() = [](QDialog &shown) {
        zyl::CSpreadSheetJUVL &sheet = Sheet(shown);
        // Twelve nodes, but the step holds six values: as many rows.
        ASSERT_EQ(sheet.GetRowCount(), 7);
        EXPECT_EQ(sheet.GetItemText(4, 1), "4");
        EXPECT_EQ(sheet.GetItemText(4, 3), "4");
        for (int row = 1; row <= 6; ++row)
            EXPECT_TRUE(ReadOnly(sheet, row, 4));
        yvd_test::PressOk(shown);
    };
    ASSERT_EQ(dialog.DoModal(), zyl::mfc::IDOK);
    EXPECT_EQ(dialog.GetDataSet(), dataset);
}
