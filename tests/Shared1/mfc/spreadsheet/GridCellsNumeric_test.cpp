#include "Shared1/mfc/spreadsheet/GridCellFltCtrl.h"
#include "Shared1/mfc/spreadsheet/GridCellIntCtrl.h"

#include <gtest/gtest.h>

namespace {

TEST(GridCellIntCtrl, TypedTextBecomesAClampedInteger) {
    struct Case {
        const char *typed;
        const char *shown;
    };
    for (const Case &c :
         {Case{"  42", "42"}, Case{"12.7", "12"}, Case{"-3.9", "-3"}, Case{"1e5", "1"},
          Case{"3000000000", "2147483647"}, Case{"-3000000000", "-2147483648"}, Case{"", ""}}) {
        zyl::CGridCellIntCtrl cell;
        cell.SetText("7");
        cell.SetText(c.typed);
        EXPECT_EQ(cell.GetText(), c.shown) << c.typed;
    }
    zyl::CGridCellIntCtrl cell;
    cell.SetText("5");
    cell.SetText("abc");
    EXPECT_EQ(cell.GetText(), "5") << "text without a leading integer keeps the old text";
    cell.SetText("");
    EXPECT_EQ(cell.GetValue(true), 0);
    EXPECT_EQ(cell.GetValue(false), std::nullopt);
    cell.SetValue(-12);
    EXPECT_EQ(cell.GetValue(false), -12);
}

TEST(GridCellFltCtrl, TypedTextIsWrittenWithTheCellsPrecision) {
    zyl::CGridCellFltCtrl rounded;
    rounded.SetPrecision(-1, false, 2);
    rounded.SetText("1.23456");
    EXPECT_EQ(rounded.GetText(), "1.23");
    rounded.SetText("1.5");
    EXPECT_EQ(rounded.GetText(), "1.5") << "no trailing zeros";

    zyl::CGridCellFltCtrl fixed;
    fixed.SetPrecision(3, false, -1);
    fixed.SetText("1.5");
    EXPECT_EQ(fixed.GetText(), "1.500");

    zyl::CGridCellFltCtrl single;
    single.SetPrecision(-1, true, -1);
    single.SetText("3.14159265358979");
    std::string digits;
    for (char c : single.GetText())
        if (c >= '0' && c <= '9')
            digits += c;
    EXPECT_LE(digits.size(), 8u) << single.GetText();

    zyl::CGridCellFltCtrl plain;
    plain.SetText("x");
    EXPECT_EQ(plain.GetText(), "");
    EXPECT_EQ(plain.GetValue(true), 0.0);
    EXPECT_EQ(plain.GetValue(false), std::nullopt);
    plain.SetText("2.5");
    EXPECT_EQ(plain.GetValue(false), 2.5);
}

} // namespace
