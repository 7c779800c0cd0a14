#include "shared/atttable/AttTableSheet.h"

#include "support/XyCurves.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace zyl;

enum SheetColumns { COUNT, DEPTH, NAME, FLAG, CURVE, CHOICE, LABEL, ON, VALUE, SERIES };
const EAttTableSheet::Options sheetOptions = {"low", "mid", "high"};
const EAttTableSheet::Options functionOptions = {"<constant>", "<transient>"};

// Three rows over every kind the dialog edits by text.
EAttTable SheetTable() {
    EAttTable table;
    table.AddColumns({EColAtt("Count", COLATTINT, 5), EColAtt("Depth", COLATTDBL, 6),
                      EColAtt("Name", COLATTSTR), EColAtt("Flag", COLATTBOOL),
                      EColAtt("Curve", COLATTINT, -1, true), EColAtt("Choice", COLATTINT, 2),
                      EColAtt("Label", COLATTSTR, 2), EColAtt("On", COLATTINT, 1),
                      EColAtt("Value", COLATTDBL, 13), EColAtt("Series", COLATTINT, 0, true)});
    table.AddRows(3);
    table.SetColumnData(COUNT, std::vector<int>{1, 2, 3});
    table.SetColumnData(DEPTH, std::vector<double>{1.5, 2.0, 0.125});
    table.SetColumnData(NAME, std::vector<CString>{"a", "b", "c"});
    table.SetColumnData(CURVE, std::vector<int>{-1, 7, -1});
    table.SetColumnData(CHOICE, std::vector<int>{2, 0, 5});
    table.SetColumnData(LABEL, std::vector<CString>{"mid", "x", ""});
    table.SetColumnData(ON, std::vector<int>{0x100, 1, 0});
    table.SetColumnData(VALUE, std::vector<double>{0.5, 1.0, 2.0});
    table.SetColumnData(SERIES, std::vector<int>{-1, 4, 9});
    return table;
}

TEST(AttTableSheet, CellsShowTheValueTheirKindWorksWith) {
    const EAttTable source = SheetTable();
    const EAttTableSheet sheet(&source);
    struct Shown {
        int column;
        std::vector<std::string> texts;
    };
    const std::vector<Shown> cases = {
        {COUNT, {"1", "2", "3"}}, {DEPTH, {"1.5", "2.0", "0.125"}}, {NAME, {"a", "b", "c"}},
        {FLAG, {"", "", ""}},     {CHOICE, {"high", "low", ""}},    {LABEL, {"mid", "x", ""}},
        {ON, {"", "", ""}},       {VALUE, {"0.5", "1.0", "2.0"}},   {SERIES, {"", "", ""}},
    };
    for (const Shown &c : cases)
        for (int row = 0; row < 3; ++row)
            EXPECT_EQ(sheet.CellText(row, c.column, sheetOptions), c.texts[row])
                << "column " << c.column << " row " << row;
    EXPECT_FALSE(sheet.ToggleState(0, ON)) << "only the lowest byte counts";
    EXPECT_TRUE(sheet.ToggleState(1, ON));
}

TEST(AttTableSheet, FunctionCellsChooseTheOptionThatHoldsSomething) {
    EAttTable table;
    table.AddColumns({EColAtt("Rain", COLATTDBL, 13), EColAtt("Rain series", COLATTINT),
                      EColAtt("Rain raster", COLATTSTR)});
    table.AddRows(3);
    table.SetColumnData(1, std::vector<int>{-1, 3, 3});
    table.SetColumnData(2, std::vector<CString>{"", "", "grid"});
    const EAttTableSheet sheet(&table);
    const EAttTableSheet::Options options = {"<constant>", "<transient>", "<Raster>"};
    EXPECT_EQ(sheet.FunctionChoice(0, 0, options), -1);
    EXPECT_EQ(sheet.FunctionChoice(1, 0, options), 1);
    EXPECT_EQ(sheet.FunctionChoice(2, 0, options), 2) << "the last option holding something wins";
}

TEST(AttTableSheet, NumbersAreWrittenOnlyWhenTheTextReadsAsOne) {
    const EAttTable source = SheetTable();
    EAttTableSheet sheet(&source);
    EXPECT_TRUE(sheet.WriteNumberToRows({0, 2}, COUNT, "5"));
    EXPECT_TRUE(sheet.WriteNumber(1, DEPTH, "7.25"));
    EXPECT_TRUE(sheet.WriteNumber(1, VALUE, "3"));
    for (const char *bad : {"abc", ""}) {
        EXPECT_FALSE(sheet.WriteNumberToRows({0, 1, 2}, COUNT, bad));
        EXPECT_FALSE(sheet.WriteNumber(0, DEPTH, bad));
    }
    std::vector<int> counts;
    std::vector<double> depths;
    sheet.Table()->GetColumnData(COUNT, counts);
    sheet.Table()->GetColumnData(DEPTH, depths);
    EXPECT_EQ(counts, (std::vector<int>{5, 2, 5}));
    EXPECT_EQ(depths, (std::vector<double>{1.5, 7.25, 0.125}));
    EXPECT_EQ(sheet.CellText(1, VALUE, functionOptions), "3.0");
    EXPECT_EQ(source, SheetTable()) << "the sheet works on its own copy";
}

TEST(AttTableSheet, OptionsGoInAsIndexOrText) {
    const EAttTable source = SheetTable();
    EAttTableSheet sheet(&source);
    EXPECT_TRUE(sheet.WriteOption(0, CHOICE, sheetOptions, "mid"));
    EXPECT_TRUE(sheet.WriteOption(0, LABEL, sheetOptions, "high"));
    EXPECT_FALSE(sheet.WriteOption(1, CHOICE, sheetOptions, "none"));
    sheet.WriteOptionToRows({1, 2}, LABEL, sheetOptions, "low");
    std::vector<int> choices;
    std::vector<CString> labels;
    sheet.Table()->GetColumnData(CHOICE, choices);
    sheet.Table()->GetColumnData(LABEL, labels);
    EXPECT_EQ(choices, (std::vector<int>{1, 0, 5}));
    EXPECT_EQ(labels, (std::vector<CString>{"high", "low", "low"}));
}

TEST(AttTableSheet, SeriesCellsTakeWholeNumbersOnly) {
    const EAttTable source = SheetTable();
    EAttTableSheet sheet(&source);
    EXPECT_TRUE(sheet.WriteText(0, CURVE, "12"));
    EXPECT_FALSE(sheet.WriteText(1, CURVE, "x"));
    EXPECT_TRUE(sheet.WriteTextToRows({0, 2}, NAME, "z"));
    EXPECT_EQ(sheet.SeriesId(0, CURVE), 12);
    EXPECT_EQ(sheet.SeriesId(1, CURVE), 7);
    EXPECT_EQ(sheet.SeriesId(-1, CURVE), -1);
    EXPECT_EQ(sheet.CellText(0, NAME, {}) + sheet.CellText(1, NAME, {}) +
                  sheet.CellText(2, NAME, {}),
              "zbz");
}

TEST(AttTableSheet, AllRowSeriesGoesToTheFirstRowAndCopiesToTheRest) {
    const int formerA = AddXyCurve({{0.0, 1.0}});
    const int formerB = AddXyCurve({{0.0, 2.0}});
    const int chosen = AddXyCurve({{1.0, 5.0}, {2.0, 6.0}});
    EAttTable source = SheetTable();
    source.SetColumnData(SERIES, std::vector<int>{formerA, -1, formerB});
    {
        EAttTableSheet cancelled(&source);
        cancelled.HandOutSeries({0, 2}, SERIES, chosen);
    }
    EXPECT_TRUE(xyCurveExists(formerA)) << "nothing is deleted without OK";

    EAttTableSheet sheet(&source);
    sheet.HandOutSeries({0, 1, 2}, SERIES, chosen);
    std::vector<int> ids;
    sheet.Table()->GetColumnData(SERIES, ids);
    ASSERT_EQ(ids[0], chosen);
    EXPECT_NE(ids[1], chosen);
    EXPECT_NE(ids[2], ids[1]);
    for (int id : ids)
        EXPECT_EQ(XyCurvePoints(id), XyCurvePoints(chosen));
    EXPECT_TRUE(xyCurveExists(formerB));
    sheet.DeleteReplacedCurves();
    EXPECT_FALSE(xyCurveExists(formerA));
    EXPECT_FALSE(xyCurveExists(formerB));
    for (int id : ids)
        xyDeleteCurve(id);
}

TEST(AttTableSheet, AttachedTablesAreEditedInPlaceAndNoTableGivesAnEmptyOne) {
    EAttTable table = SheetTable();
    EAttTableSheet sheet(&table);
    table.DeleteColumn(3);
    sheet.AttachTable(&table);
    sheet.WriteNumber(0, COUNT, "9");
    EXPECT_EQ(sheet.GetTable(), table);
    EXPECT_EQ(sheet.GetTable().GetNumCol(), 9);
    const EAttTableSheet empty(nullptr);
    EXPECT_EQ(empty.GetTable().GetNumCol(), 0);
    EXPECT_EQ(empty.GetTable().GetNumRow(), 0);
}

} // namespace
