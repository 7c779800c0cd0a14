#include "shared/atttable/AttTable.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace zyl;

EAttTable NamedColumns(std::initializer_list<const char *> a_names, int a_type = COLATTINT) {
    EAttTable table;
    for (const char *name : a_names)
        EXPECT_TRUE(table.AddColumn(EColAtt(name, a_type)));
    return table;
}

std::vector<std::string> Names(const EAttTable &a_table) {
    std::vector<std::string> names;
    for (int column = 0; column < a_table.GetNumCol(); ++column)
        names.push_back(a_table.GetColumnNameString(column));
    return names;
}

TEST(AttTableColumns, AddingCountingAndDeleting) {
    EAttTable table;
    EXPECT_EQ(table.GetNumCol(), 0);
    EXPECT_EQ(table.GetNumRow(), 0);
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(table.AddColumn(EColAtt("mycoloname" + std::to_string(i), COLATTDBL)));
        EXPECT_EQ(table.GetNumCol(), i + 1);
    }
    for (int index : {0, 4})
        EXPECT_TRUE(table.ColumnExists(index));
    for (int index : {5, -1, 47})
        EXPECT_FALSE(table.ColumnExists(index));

    EXPECT_TRUE(table.DeleteColumn(2));
    EXPECT_FALSE(table.ColumnExists(4));
    EXPECT_TRUE(table.ColumnExists(3));
    EXPECT_EQ(table.ColumnIndexFromName("mycoloname3"), 2);
    EXPECT_FALSE(table.DeleteColumn(4));

    EXPECT_FALSE(table.DeleteColumns(2, 1));
    EXPECT_FALSE(table.DeleteColumns(0, 4)); // past the last column
    EXPECT_EQ(table.GetNumCol(), 4);
    EXPECT_TRUE(table.DeleteColumns(0, 3));
    EXPECT_EQ(table.GetNumRow(), 0);
    EXPECT_FALSE(table.ColumnExists(0));

    for (const char *name : {"0", "1", "2", "3"})
        EXPECT_TRUE(table.AddColumn(EColAtt(name, COLATTINT)));
    EXPECT_EQ(table.GetNumRow(), 0);
    EXPECT_EQ(Names(table), (std::vector<std::string>{"0", "1", "2", "3"}));
    for (int index = 0; index < 4; ++index)
        EXPECT_EQ(table.ColumnIndexFromName(std::to_string(index)), index);
    EXPECT_EQ(table.ColumnIndexFromName("test"), -1);
    EXPECT_FALSE(table.ColumnExists("test"));
}

TEST(AttTableColumns, RenamingIgnoresCaseAgainstEveryColumn) {
    EAttTable table = NamedColumns({"0", "1", "2", "3"});
    EXPECT_FALSE(table.SetColumnName(0, "1"));
    EXPECT_EQ(table.GetColumnNameString(0), "0");
    EXPECT_TRUE(table.SetColumnName(0, "newname"));
    EXPECT_EQ(table.GetColumnNameString(0), "newname");
    EXPECT_EQ(table.ColumnIndexFromName("0"), -1);
    EXPECT_EQ(table.ColumnIndexFromName("newname"), 0);
    for (const char *own : {"newname", "NEWNAME", "NewName"})
        EXPECT_FALSE(table.SetColumnName(0, own));
    EXPECT_THROW(table.SetColumnName(7, "free"), std::out_of_range);

    EXPECT_TRUE(table.DeleteColumns(0, 1));
    EXPECT_EQ(table.GetNumCol(), 2);
    EXPECT_EQ(table.ColumnIndexFromName("3"), 1);
}

TEST(AttTableColumns, NamesCompareWithCaseWhenAdding) {
    EAttTable table = NamedColumns({"col"});
    EXPECT_TRUE(table.AddColumn(EColAtt("Col", COLATTINT)));
    EXPECT_FALSE(table.AddColumn(EColAtt("col", COLATTDBL)));
    EXPECT_EQ(table.GetNumCol(), 2);
    EXPECT_EQ(table.GetColumnType(0), COLATTINT);
    EXPECT_FALSE(table.SetColumnName(1, "COL"));

    EXPECT_TRUE(table.AddColumns({}));
    EXPECT_FALSE(table.AddColumns(
        {EColAtt("a", COLATTINT), EColAtt("col", COLATTINT), EColAtt("b", COLATTINT)}));
    EXPECT_EQ(Names(table), (std::vector<std::string>{"col", "Col", "a", "b"}));
}

TEST(AttTableColumns, AddColumnAtIndexSequence) {
    EAttTable table;
    EXPECT_TRUE(table.AddColumnAtIndex(EColAtt("col1", COLATTDBL), 0));
    table.AddRows(3);
    EXPECT_TRUE(table.AddColumnAtIndex(EColAtt("col3", COLATTDBL), 1));
    EXPECT_TRUE(table.AddColumnAtIndex(EColAtt("col2", COLATTDBL), 1));
    EXPECT_TRUE(table.AddColumnAtIndex(EColAtt("col0", COLATTDBL), 0));
    EXPECT_EQ(Names(table), (std::vector<std::string>{"col0", "col1", "col2", "col3"}));
    for (int index = 0; index < 4; ++index) {
        EXPECT_EQ(table.GetColumn(index).GetNumData(), 3);
        EXPECT_EQ(table.ColumnIndexFromName("col" + std::to_string(index)), index);
    }
    EXPECT_FALSE(table.AddColumnAtIndex(EColAtt("col1", COLATTDBL), 0));
    EXPECT_EQ(table.ColumnIndexFromName("col1"), 1);
    // Positions outside the table are refused.
    EXPECT_FALSE(table.AddColumnAtIndex(EColAtt("col9", COLATTDBL), 5));
    EXPECT_FALSE(table.AddColumnAtIndex(EColAtt("col9", COLATTDBL), -1));
    EXPECT_TRUE(table.AddColumnAtIndex(EColAtt("col4", COLATTDBL), 4));
    EXPECT_EQ(table.GetColumnNameString(4), "col4");
}

TEST(AttTableColumns, ANewColumnIsSizedToTheTable) {
    EColAtt fourValues("v", COLATTINT);
    fourValues.AddData(std::vector<int>{1, 2, 3, 4});

    EAttTable byAdd;
    EXPECT_TRUE(byAdd.AddColumn(fourValues));
    EXPECT_EQ(byAdd.GetNumRow(), 4);
    EAttTable byInsert;
    EXPECT_TRUE(byInsert.AddColumnAtIndex(fourValues, 0));
    EXPECT_EQ(byInsert.GetNumRow(), 0);

    for (bool insert : {false, true}) {
        EAttTable table = NamedColumns({"a"});
        table.GetColumn(0).SetDefaultInt(9);
        table.AddRows(6);
        EColAtt added = fourValues;
        added.SetDefaultInt(7);
        EXPECT_TRUE(insert ? table.AddColumnAtIndex(added, 1) : table.AddColumn(added));
        std::vector<int> values;
        EXPECT_TRUE(table.GetColumnData(1, values));
        EXPECT_EQ(values, (std::vector<int>{1, 2, 3, 4, 7, 7}));
    }
    // The table holds a copy, not the caller's column.
    EXPECT_EQ(fourValues.GetNumData(), 4);
}

TEST(AttTableColumns, GettersOfBadIndexes) {
    EAttTable table;
    table.AddColumn(EColAtt("s", COLATTSTR, 6, true));
    EXPECT_EQ(table.GetColumnType(0), COLATTSTR);
    EXPECT_EQ(table.GetColumnSheetKind(0), 6);
    EXPECT_TRUE(table.IsColumnSeries(0));
    for (int bad : {-1, 1}) {
        EXPECT_EQ(table.GetColumnName(bad), "");
        EXPECT_EQ(table.GetColumnType(bad), COLATTINT);
        EXPECT_EQ(table.GetColumnSheetKind(bad), -1);
        EXPECT_FALSE(table.IsColumnSeries(bad));
        EXPECT_THROW(table.GetColumn(bad), std::out_of_range);
    }
    EColAtt odd("odd", 7);
    odd.AddData(3);
    EXPECT_EQ(odd.GetNumData(), 0);
    EXPECT_FALSE(odd.Fill(3));

    EColAtt options("o", COLATTINT);
    options.SetOptions({"a", "b"});
    EXPECT_EQ(EColAtt(options).GetOptions(), (std::vector<std::string>{"a", "b"}));
}

} // namespace
