#include "Shared1/util/ZYexception.h"
#include "shared/atttable/AttTable.h"
#include "shared/atttable/ColDefault.h"
#include "zydf/ZfFile.h"
#include "zydf/ZfGroups.h"

#include "support/TestFiles.h"
#include "zydf/H5ToolOutput.h"

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

namespace {

using namespace zyl;

// Columns "col1" .. "col4" of the types int, double, text, bool.
EAttTable
FourTypeTable(const std::vector<boost::shared_ptr<EColDefault>> &a_defaults = {{}, {}, {}, {}},
              const char *a_prefix = "col", int a_first = 1) {
    EAttTable table;
    for (int type = COLATTINT; type <= COLATTBOOL; ++type)
        table.AddColumn(EColAtt(a_prefix + std::to_string(a_first + type), type, -1, false,
                                a_defaults[static_cast<size_t>(type)]));
    return table;
}

void ExpectRow(const EAttTable &a_table, int a_row, int a_int, double a_double, const char *a_text,
               bool a_bool) {
    int i = -99;
    double d = -99;
    std::string s = "?";
    bool b = !a_bool;
    EXPECT_TRUE(a_table.GetCellData(a_row, 0, i) && a_table.GetCellData(a_row, 1, d) &&
                a_table.GetCellData(a_row, 2, s) && a_table.GetCellData(a_row, 3, b));
    EXPECT_EQ(i, a_int);
    EXPECT_EQ(d, a_double);
    EXPECT_EQ(s, a_text);
    EXPECT_EQ(b, a_bool);
}

TEST(ColDefault, NewRowsTakeTheDefaultInForceWhenTheyAreMade) {
    EAttTable table = FourTypeTable();
    table.AddRow();
    ExpectRow(table, 0, 0, 0.0, "", false);

    table.GetColumn(0).SetDefaultInt(3);
    table.GetColumn(1).SetDefaultDouble(4.4);
    table.GetColumn(2).SetDefaultText("5.5");
    table.GetColumn(3).SetDefaultBool(true);
    table.AddRow();
    ExpectRow(table, 0, 0, 0.0, "", false);
    ExpectRow(table, 1, 3, 4.4, "5.5", true);

    // A typed setter of another type leaves the default alone.
    table.GetColumn(0).SetDefaultText("x");
    table.GetColumn(1).SetDefaultInt(8);
    table.AddRow();
    ExpectRow(table, 2, 3, 4.4, "5.5", true);
}

TEST(ColDefault, GivenDefaultsAreSharedAndReplaceable) {
    auto intDefault = boost::make_shared<EColDefaultConstantInt>(1);
    EAttTable table = FourTypeTable({intDefault, boost::make_shared<EColDefaultConstantDouble>(2.2),
                                     boost::make_shared<EColDefaultConstantCString>(CString("3")),
                                     boost::make_shared<EColDefaultConstantBool>(true)},
                                    "col", 0);
    // A column hands out its own default; a table holds a copy with a clone.
    EXPECT_EQ(EColAtt("c", COLATTINT, -1, false, intDefault).GetDefault(), intDefault);
    EXPECT_NE(table.GetColumn(0).GetDefault(), intDefault);
    table.AddRow();
    ExpectRow(table, 0, 1, 2.2, "3", true);

    table.GetColumn(0).SetDefault(boost::make_shared<EColDefaultConstantInt>(5));
    table.GetColumn(1).SetDefault(boost::make_shared<EColDefaultConstantDouble>(6.6));
    table.GetColumn(2).SetDefault(boost::make_shared<EColDefaultConstantCString>(CString("7")));
    table.GetColumn(3).SetDefault(boost::make_shared<EColDefaultConstantBool>(false));
    table.AddRow();
    ExpectRow(table, 1, 5, 6.6, "7", false);

    table.GetColumn(0).SetDefaultInt(9);
    table.GetColumn(1).SetDefaultDouble(8.8);
    table.GetColumn(2).SetDefaultText("7.7");
    table.GetColumn(3).SetDefaultBool(true);
    table.AddRow();
    ExpectRow(table, 2, 9, 8.8, "7.7", true);

    // A new column without a default takes 0 whatever its neighbours do.
    EColAtt col4("col4", COLATTINT);
    table.AddColumn(col4);
    table.AddRow();
    int value = -1;
    EXPECT_TRUE(table.GetCellData(3, 4, value));
    EXPECT_EQ(value, 0);

    // Without any default object the fallback applies; AddRows installs the standard one.
    table.GetColumn(4).SetDefault({});
    table.AddRow();
    EXPECT_TRUE(table.GetCellData(4, 4, value));
    EXPECT_EQ(value, 0);
    table.AddRows(1);
    EXPECT_NE(table.GetColumn(4).GetDefault(), nullptr);
}

TEST(ColDefault, SeriesColumnsDefaultToNoCurve) {
    EAttTable table;
    table.AddColumn(EColAtt("curve", COLATTINT, -1, true));
    table.AddRow();
    int value = 0;
    EXPECT_TRUE(table.GetCellData(0, 0, value));
    EXPECT_EQ(value, -1);
}

TEST(ColDefault, CloneIsIndependentAndOtherTypesLeaveTheValue) {
    EColDefaultConstantCString first(CString("abc"));
    auto clone = first.Clone();
    clone->SetCString("xyz");
    CString text;
    first.GetCString(text);
    EXPECT_EQ(text, "abc");
    clone->GetCString(text);
    EXPECT_EQ(text, "xyz");
    int untouched = 42;
    clone->GetInt(untouched);
    EXPECT_EQ(untouched, 42);
}

// An indexed column draws a fresh value when the default is already a key.
TEST(ColDefault, IndexedColumnsGetUniqueNewValues) {
    EAttTable table = FourTypeTable();
    for (int column = 0; column < 3; ++column)
        table.SetIndexing(column, true);
    table.AddRow();
    table.AddRow();
    ExpectRow(table, 0, 0, 0.0, "", false);
    int i = 0;
    double d = 0;
    std::string s;
    EXPECT_TRUE(table.GetCellData(1, 0, i) && table.GetCellData(1, 1, d) &&
                table.GetCellData(1, 2, s));
    EXPECT_NE(i, 0);
    EXPECT_NE(d, 0.0);
    EXPECT_FALSE(s.empty());
    EXPECT_EQ(s.find_first_not_of("0123456789"), std::string::npos);
    for (int column = 0; column < 3; ++column)
        table.SetIndexing(column, false);
    table.AddRow();
    ExpectRow(table, 2, 0, 0.0, "", false);
}

// Every value the generator can give already taken: the draw still ends.
TEST(ColDefault, UniqueDrawEndsWhenTheGeneratorIsExhausted) {
    EAttTable table;
    table.AddColumn(EColAtt("n", COLATTINT));
    table.AddColumn(EColAtt("t", COLATTSTR));
    std::vector<int> numbers(32768);
    std::vector<CString> texts(32768);
    for (int n = 0; n < 32768; ++n) {
        numbers[n] = n;
        texts[n] = CString(std::to_string(n));
    }
    table.GetColumn(0).AddData(numbers);
    table.GetColumn(1).AddData(texts);
    table.SetIndexing(0, true);
    table.SetIndexing(1, true);
    table.GetColumn(0).SetDefaultInt(5);
    table.GetColumn(1).SetDefaultText("5");
    table.AddRow();
    int value = 0;
    std::string text;
    EXPECT_TRUE(table.GetCellData(32768, 0, value) && table.GetCellData(32768, 1, text));
    EXPECT_EQ(value, 32768);
    EXPECT_EQ(text, "32768");
    EXPECT_EQ(table.GetRowFromKey(0, 32768), 32768);
}

TEST(ColDefault, ReadWriteThroughAModelDataFile) {
    yvd_test::ScratchFolder folder;
    const auto path = folder.Path() / "defaults.h5";
    zf_hid_t file = -1;
    ASSERT_GT(zfCreateFile(path.c_str(), &file, true), 0);
    zf_hid_t yes = -1, no = -1, number = -1, text = -1;
    ASSERT_GE(zfCreateGenericGroup(file, "Yes", &yes), 0);
    ASSERT_GE(zfCreateGenericGroup(file, "No", &no), 0);
    ASSERT_GE(zfCreateGenericGroup(file, "Number", &number), 0);
    ASSERT_GE(zfCreateGenericGroup(file, "Text", &text), 0);
    EColDefaultConstantBool(true).ReadWrite(false, yes, 0);
    EColDefaultConstantBool(false).ReadWrite(false, no, 0);
    EColDefaultConstantDouble(2.5).ReadWrite(false, number, 0);
    EColDefaultConstantCString(CString("abc")).ReadWrite(false, text, 0);

    EColDefaultConstantBool readYes(false), readNo(true);
    EColDefaultConstantDouble readNumber(0);
    EColDefaultConstantCString readText{CString()};
    EXPECT_GE(readYes.ReadWrite(true, yes, 0), 0);
    EXPECT_GE(readNo.ReadWrite(true, no, 0), 0);
    EXPECT_GE(readNumber.ReadWrite(true, number, 0), 0);
    EXPECT_GE(readText.ReadWrite(true, text, 0), 0);
    bool flag = false;
    readYes.GetBool(flag);
    EXPECT_TRUE(flag);
    readNo.GetBool(flag);
    EXPECT_FALSE(flag);
    double value = 0;
    readNumber.GetDouble(value);
    EXPECT_EQ(value, 2.5);
    CString back;
    readText.GetCString(back);
    EXPECT_EQ(back, "abc");
    for (zf_hid_t group : {yes, no, number, text})
        zfCloseGroup(group);
    ASSERT_GE(zfCloseFile(file), 0);

    const std::string stored =
        yvd_test::H5ToolOutput({"h5dump", "-d", "/Yes/Column Default", "-d", "/No/Column Default",
                                "-y", "-w", "0", path.string()});
    EXPECT_NE(stored.find("DATA {\n      1\n"), std::string::npos) << stored;
    EXPECT_NE(stored.find("DATA {\n      0\n"), std::string::npos) << stored;
}

TEST(ColDefault, ReadingAMissingPropertyThrows) {
    yvd_test::ScratchFolder folder;
    const auto path = folder.Path() / "empty.h5";
    zf_hid_t file = -1;
    ASSERT_GT(zfCreateFile(path.c_str(), &file, true), 0);
    EColDefaultConstantInt value(3);
    EXPECT_THROW(value.ReadWrite(true, file, 0), ZYFileError);
    zfCloseFile(file);
}

} // namespace
