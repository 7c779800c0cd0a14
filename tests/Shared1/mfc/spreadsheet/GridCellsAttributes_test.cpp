#include "Shared1/mfc/spreadsheet/GridCellColorCtrl.h"
#include "Shared1/mfc/spreadsheet/GridCellFltXYCrv.h"
#include "Shared1/mfc/spreadsheet/GridCellPatternCtrl.h"
#include "Shared1/mfc/spreadsheet/InPlaceList.h"
#include "Shared1/mfc/spreadsheet/SpreadSheetJUVL.h"
#include "shared/graphics/gl/grColors.h"

#include "Shared1/mfc/grid/GridTestWindow.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

using zyl::CGridCellFltXYCrv;
using zyl::CGridCellPatternCtrl;

// A sheet with a colour column 0, a pattern column 1 and a value-or-curve
// column 2 under one fixed row; the colour chooser answers orange.
class AttributeCellsTest : public ::testing::Test {
  protected:
    AttributeCellsTest() : window(new zyl::CSpreadSheetJUVL) {
        sheet = static_cast<zyl::CSpreadSheetJUVL *>(window.grid);
        sheet->SetRowCount(4);
        sheet->SetColumnCount(3);
        sheet->SetFixedRowCount(1);
        sheet->SetColumnType(std::make_shared<zyl::ColTypeCOL>(0, zyl::GridRgb(0, 0, 255)));
        sheet->SetColumnType(std::make_shared<zyl::ColTypePAT>(1, 0x00FF00, 5));
        sheet->SetColumnType(std::make_shared<zyl::ColTypeFXY>(2, nullptr, "2.5"));
        for (int col = 0; col < 3; ++col)
            sheet->SetColumnWidth(col, 110);
        sheet->setFocus();
        grSetColorWindowServices({[this](const zyl::Color4 &initial) {
                                      chooserStarts.push_back(initial.ToColorRef());
                                      return std::optional<zyl::Color4>(
                                          zyl::Color4::FromColorRef(orange));
                                  },
                                  nullptr});
    }
    ~AttributeCellsTest() override { grSetColorWindowServices({}); }

    QPoint At(int row, int col, int fromRight, bool lowerHalf = false) {
        QRect rect;
        EXPECT_TRUE(sheet->GetCellRect(row, col, rect));
        return {rect.right() - fromRight,
                lowerHalf ? rect.bottom() - 2 : rect.top() + (fromRight < 30 ? 3 : 8)};
    }
    void Click(QPoint point) {
        QTest::mouseClick(sheet->viewport(), Qt::LeftButton, Qt::NoModifier, point);
    }
    int Count(int code) const {
        const std::vector<int> codes = window.Codes();
        return int(std::count(codes.begin(), codes.end(), code));
    }
    CGridCellFltXYCrv *Function(int row) {
        return dynamic_cast<CGridCellFltXYCrv *>(sheet->GetCell(row, 2));
    }
    zyl::CInPlaceList *OpenList() { return sheet->viewport()->findChild<zyl::CInPlaceList *>(); }
    // Picks an entry of the open list; the closed list is gone afterwards.
    void Pick(zyl::CInPlaceList *list, int index) {
        list->setCurrentIndex(index);
        Q_EMIT list->activated(index);
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static constexpr std::uint32_t orange = 0x0080FF;
    yvd_test::GridTestWindow window;
    zyl::CSpreadSheetJUVL *sheet = nullptr;
    std::vector<std::uint32_t> chooserStarts;
};

TEST_F(AttributeCellsTest, ColumnsMakeAttributeCellsWithTheirValues) {
    EXPECT_EQ(sheet->GetItemData(2, 0), std::intptr_t(zyl::GridRgb(0, 0, 255)));
    EXPECT_EQ(sheet->GetCell(2, 0)->GetCellExtent(), QSize(56, 22));
    auto *pattern = dynamic_cast<CGridCellPatternCtrl *>(sheet->GetCell(2, 1));
    ASSERT_NE(pattern, nullptr);
    ASSERT_NE(pattern->Record(), nullptr);
    EXPECT_EQ(pattern->Record()->colour, 0x00FF00u);
    EXPECT_EQ(pattern->Record()->pattern, 5);
    ASSERT_NE(Function(2), nullptr);
    EXPECT_EQ(sheet->GetItemText(2, 2), "2.5");
    sheet->viewport()->repaint();
}

TEST_F(AttributeCellsTest, PatternCellsKeepCopiesOfTheirRecords) {
    CGridCellPatternCtrl::PatternRecord record{0x123456, 23, 1};
    CGridCellPatternCtrl cell;
    cell.SetData(reinterpret_cast<std::intptr_t>(&record));
    record.pattern = 2;
    EXPECT_EQ(cell.Record()->pattern, 23);
    CGridCellPatternCtrl copy;
    copy.Assign(cell);
    EXPECT_NE(copy.Record(), cell.Record());
    EXPECT_EQ(copy.Record()->colour, 0x123456u);
    // A plain cell's data word is no record.
    zyl::CGridCell plain;
    plain.SetData(1);
    copy.Assign(plain);
    EXPECT_EQ(copy.Record(), nullptr);
    cell.SetData(0);
    EXPECT_EQ(cell.GetData(), 0);
}

TEST_F(AttributeCellsTest, ClicksAndSpaceEditColoursAndNotifyOnce) {
    Click(At(2, 0, 40));
    EXPECT_EQ(sheet->GetItemData(2, 0), std::intptr_t(orange));
    EXPECT_EQ(chooserStarts, std::vector<std::uint32_t>{zyl::GridRgb(0, 0, 255)});
    EXPECT_EQ(Count(zyl::gridnotify::CellAction), 1);

    // The pattern's colour is on the arrow; its body gives the record back.
    Click(At(2, 1, 40));
    EXPECT_EQ(chooserStarts.size(), 1u);
    EXPECT_EQ(Count(zyl::gridnotify::CellAction), 2) << "an unchanged value is still sent";
    Click(At(2, 1, 6));
    EXPECT_EQ(chooserStarts.size(), 2u);
    auto *pattern = dynamic_cast<CGridCellPatternCtrl *>(sheet->GetCell(2, 1));
    EXPECT_EQ(pattern->Record()->colour, orange);
    EXPECT_EQ(pattern->Record()->pattern, 5);

    sheet->SetFocusCell(3, 0);
    QTest::keyClick(sheet, Qt::Key_Space);
    EXPECT_EQ(sheet->GetItemData(3, 0), std::intptr_t(orange));
    EXPECT_EQ(Count(zyl::gridnotify::CellAction), 4);
    EXPECT_FALSE(sheet->GetCell(3, 0)->IsEditing());
}

TEST_F(AttributeCellsTest, DisabledOrEmptyAttributeCellsDoNotEdit) {
    sheet->SetItemEnabled(2, 0, false);
    Click(At(2, 0, 40));
    sheet->SetItemData(3, 1, 0);
    Click(At(3, 1, 6));
    EXPECT_TRUE(chooserStarts.empty());
    EXPECT_EQ(Count(zyl::gridnotify::CellAction), 0);
    sheet->viewport()->repaint();
}

TEST_F(AttributeCellsTest, FunctionCellTextRules) {
    CGridCellFltXYCrv cell;
    EXPECT_EQ(cell.GetText(), "");
    EXPECT_EQ(cell.GetChoice(), 0);
    ASSERT_NE(cell.GetData(false), 0);
    EXPECT_EQ(*reinterpret_cast<const double *>(cell.GetData(false)), 0.0);

    struct Case {
        bool integerMode;
        int choice;
        std::string typed, shown;
        int choiceAfter;
        zyl::GridColour colour;
    };
    const Case cases[] = {
        {true, 0, "12.7", "12", 0, CGridCellFltXYCrv::CONSTANT_COLOUR},
        {false, 0, "12.7", "12.7", 0, CGridCellFltXYCrv::CONSTANT_COLOUR},
        {true, 1, "5", "5", 0, CGridCellFltXYCrv::CONSTANT_COLOUR},
        {false, 0, "<transient>", "", 0, CGridCellFltXYCrv::CHOICE_COLOUR},
        {false, 1, "<dataset>", "<dataset>", 1, CGridCellFltXYCrv::CHOICE_COLOUR},
        {false, 1, "abc", "", 1, CGridCellFltXYCrv::CONSTANT_COLOUR},
    };
    for (const Case &c : cases) {
        CGridCellFltXYCrv typed;
        typed.SetIntegerMode(c.integerMode);
        typed.SelectChoice(c.choice);
        typed.SetText(c.typed);
        EXPECT_EQ(typed.GetText(), c.shown) << c.typed;
        EXPECT_EQ(typed.GetChoice(), c.choiceAfter) << c.typed;
        EXPECT_EQ(typed.GetTextClr(), c.colour) << c.typed;
    }
    CGridCellFltXYCrv integer;
    integer.SetIntegerMode(true);
    integer.SetText("12.7");
    EXPECT_EQ(*reinterpret_cast<const int *>(integer.GetData()), 12);

    EXPECT_EQ(cell.SelectChoiceByName("<TIN>"), -1);
    EXPECT_EQ(cell.GetChoice(), 0);
    cell.SetChoices({"<constant>"});
    cell.SelectChoice(1);
    EXPECT_EQ(cell.GetChoice(), 0) << "an index outside the list is ignored";
    EXPECT_EQ(cell.GetData(true), cell.GetData(false));
}

TEST_F(AttributeCellsTest, FunctionCellChoicesComeFromTheArrowAndF5) {
    Click(At(2, 2, 3, true));
    zyl::CInPlaceList *list = OpenList();
    ASSERT_NE(list, nullptr);
    Pick(list, 1);
    EXPECT_EQ(sheet->GetItemText(2, 2), "<transient>");
    EXPECT_EQ(Function(2)->GetChoice(), 1);
    EXPECT_EQ(Function(2)->GetTextClr(), CGridCellFltXYCrv::CHOICE_COLOUR);

    sheet->SetFocusCell(2, 2);
    QTest::keyClick(sheet, Qt::Key_F5);
    list = OpenList();
    ASSERT_NE(list, nullptr);
    Pick(list, 0);
    EXPECT_EQ(Function(2)->GetChoice(), 0);
    EXPECT_EQ(sheet->GetItemText(2, 2), "") << "a constant waits for its number";

    QTest::keyClick(sheet, Qt::Key_F6);
    EXPECT_EQ(Count(zyl::gridnotify::CellAction), 1);
    sheet->SetItemEnabled(2, 2, false);
    QTest::keyClick(sheet, Qt::Key_F6);
    QTest::keyClick(sheet, Qt::Key_F5);
    EXPECT_EQ(Count(zyl::gridnotify::CellAction), 1);
    EXPECT_EQ(OpenList(), nullptr);
}

TEST_F(AttributeCellsTest, FunctionCellButtonNotifiesUnlessReadOnly) {
    sheet->SetItemReadOnly(3, 2, true);
    QRect rect;
    ASSERT_TRUE(sheet->GetCellRect(3, 2, rect));
    EXPECT_FALSE(Function(3)->OnClickDown(At(3, 2, 3) - rect.topLeft(), 3, 2));
    Click(At(2, 2, 3));
    EXPECT_EQ(Count(zyl::gridnotify::CellAction), 1);
}

} // namespace
