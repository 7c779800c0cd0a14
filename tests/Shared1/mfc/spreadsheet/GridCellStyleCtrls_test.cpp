#include "Shared1/mfc/spreadsheet/GridCellStyleCtrls.h"
#include "Shared1/mfc/spreadsheet/SpreadSheetJUVL.h"
#include "shared/graphics/gl/grColors.h"

#include "Shared1/mfc/grid/GridTestWindow.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

using StyleCell = zyl::CGridCellRecordCtrl<zyl::GridStyleRecord>;

// Symbol, line, point and text columns 0 to 3 under one fixed row; the
// colour chooser answers green.
class StyleCellsTest : public ::testing::Test {
  protected:
    StyleCellsTest() : window(new zyl::CSpreadSheetJUVL) {
        sheet = static_cast<zyl::CSpreadSheetJUVL *>(window.grid);
        sheet->SetRowCount(3);
        sheet->SetColumnCount(4);
        sheet->SetFixedRowCount(1);
        zyl::ColTypeFONT::FontDescription font{};
        font[4] = 9;
        sheet->SetColumnType(std::make_shared<zyl::ColTypeSYM>(0, 0x0000FF, 5, 8));
        sheet->SetColumnType(std::make_shared<zyl::ColTypeLIN>(1, 0x00FF00, 1, 3));
        sheet->SetColumnType(std::make_shared<zyl::ColTypePNT>(2, 0xFF0000, 4));
        sheet->SetColumnType(
            std::make_shared<zyl::ColTypeFONT>(3, 0xFF000000, font, 0, 0, 0, 2, 0, 0, 0));
        for (int col = 0; col < 4; ++col)
            sheet->SetColumnWidth(col, 90);
        sheet->setFocus();
        grSetColorWindowServices({[](const zyl::Color4 &) {
                                      return std::optional<zyl::Color4>(
                                          zyl::Color4::FromColorRef(green));
                                  },
                                  nullptr});
    }
    ~StyleCellsTest() override { grSetColorWindowServices({}); }

    const zyl::GridStyleRecord &Style(int row, int col) {
        return *dynamic_cast<StyleCell &>(*sheet->GetCell(row, col)).Record();
    }

    static constexpr std::uint32_t green = 0x00C000;
    yvd_test::GridTestWindow window;
    zyl::CSpreadSheetJUVL *sheet = nullptr;
};

} // namespace

TEST_F(StyleCellsTest, ColumnsMakeLockedCellsHoldingTheirTypesValuesInOrder) {
    const zyl::GridStyleRecord symbol{0x0000FF, 5, 8}, line{0x00FF00, 1, 3}, point{0xFF0000, 4, 0};
    for (const auto &[col, expected] : {std::pair{0, symbol}, {1, line}, {2, point}}) {
        SCOPED_TRACE(col);
        EXPECT_TRUE(sheet->GetCell(1, col)->IsReadOnly());
        EXPECT_EQ(Style(1, col).colour, expected.colour);
        EXPECT_EQ(Style(1, col).first, expected.first);
        EXPECT_EQ(Style(1, col).second, expected.second);
    }
    EXPECT_NE(dynamic_cast<zyl::CGridCellSymbolCtrl *>(sheet->GetCell(1, 0)), nullptr);
    EXPECT_NE(dynamic_cast<zyl::CGridCellLineCtrl *>(sheet->GetCell(1, 1)), nullptr);
    EXPECT_NE(dynamic_cast<zyl::CGridCellPointCtrl *>(sheet->GetCell(1, 2)), nullptr);
    const auto *text = dynamic_cast<zyl::CGridCellTextCtrl *>(sheet->GetCell(1, 3));
    ASSERT_TRUE(text && text->Record());
    EXPECT_EQ(text->Record()->colour, 0xFF000000u);
    EXPECT_EQ(text->Record()->font[4], 9);
    EXPECT_EQ(text->Record()->value, 2);
    // Fixed cells stay plain.
    EXPECT_EQ(dynamic_cast<StyleCell *>(sheet->GetCell(0, 0)), nullptr);

    // A value set through the item data is a copy of the caller's record.
    zyl::GridStyleRecord mine{1, 2, 3};
    sheet->SetItemData(2, 1, reinterpret_cast<std::intptr_t>(&mine));
    mine.first = 99;
    EXPECT_EQ(Style(2, 1).first, 2);
}

TEST_F(StyleCellsTest, SpaceChoosesTheColourKeepsTheOtherValuesAndNotifiesOnce) {
    sheet->SetFocusCell(1, 1);
    QTest::keyClick(sheet, Qt::Key_Space);
    EXPECT_EQ(Style(1, 1).colour, green);
    EXPECT_EQ(Style(1, 1).first, 1);
    EXPECT_EQ(Style(1, 1).second, 3);
    const std::vector<int> codes = window.Codes();
    EXPECT_EQ(std::count(codes.begin(), codes.end(), zyl::gridnotify::CellAction), 1);

    sheet->SetItemEnabled(2, 0, false);
    sheet->SetFocusCell(2, 0);
    QTest::keyClick(sheet, Qt::Key_Space);
    EXPECT_EQ(Style(2, 0).colour, 0x0000FFu);
}
