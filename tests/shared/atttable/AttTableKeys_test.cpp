#include "shared/atttable/AttTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace {

using namespace zyl;

EAttTable KeyTable(bool a_rows = true) {
    EAttTable table;
    table.AddColumn(EColAtt("col1", COLATTINT));
    table.AddColumn(EColAtt("col2", COLATTDBL));
    table.AddColumn(EColAtt("col3", COLATTSTR));
    table.AddColumn(EColAtt("col4", COLATTBOOL));
    if (a_rows) {
        table.AddRows(5);
        table.SetColumnData(0, std::vector<int>{1, 2, 3, 4, 5});
        table.SetColumnData(1, std::vector<double>{1.1, 2.2, 3.3, 4.4, 5.5});
        table.SetColumnData(2, std::vector<CString>{"a", "b", "c", "d", "e"});
        table.SetColumnData(3, std::vector<unsigned char>{1, 1, 0, 1, 0});
    }
    return table;
}

// The row every column's key index gives for each row's value, -1 where none.
void ExpectKeysFindRows(const EAttTable &a_table, int a_column) {
    const int ints[] = {1, 2, 3, 4, 5};
    const double doubles[] = {1.1, 2.2, 3.3, 4.4, 5.5};
    const char *texts[] = {"a", "b", "c", "d", "e"};
    for (int row = 0; row < 5; ++row) {
        EXPECT_EQ(a_table.GetRowFromKey(0, ints[row]), a_column == 0 ? row : -1);
        EXPECT_EQ(a_table.GetRowFromKey(1, doubles[row]), a_column == 1 ? row : -1);
        EXPECT_EQ(a_table.GetRowFromKey(2, CString(texts[row])), a_column == 2 ? row : -1);
        // Keys of another kind find nothing in any column.
        EXPECT_EQ(a_table.GetRowFromKey(a_column, CString("zz")), -1);
    }
}

TEST(AttTableKeys, SnapshotsAndSettings) {
    EAttTable empty = KeyTable(false);
    empty.IndexColumn("col1");
    EXPECT_FALSE(empty.IsColumnIndexed("col1"));

    EAttTable table = KeyTable();
    for (const char *name : {"col1", "col2", "col3", "col4"})
        EXPECT_FALSE(table.IsColumnIndexed(name));
    EXPECT_EQ(table.GetRowFromKey("col1", 1), -1);
    EXPECT_EQ(table.GetRowFromKey("col2", 1.1), -1);
    EXPECT_EQ(table.GetRowFromKey("col3", CString("a")), -1);

    table.IndexColumn("col1");
    EXPECT_TRUE(table.IsColumnIndexed("col1"));
    EXPECT_FALSE(table.IsColumnIndexed("col2"));
    EXPECT_FALSE(table.GetIndexing("col1"));
    // A snapshot does not follow later writes.
    table.SetCellData(0, 0, 9);
    EXPECT_EQ(table.GetRowFromKey(0, 1), 0);
    EXPECT_EQ(table.GetRowFromKey(0, 9), -1);
    table.UnindexColumn("col1");
    EXPECT_FALSE(table.IsColumnIndexed("col1"));
    table.SetCellData(0, 0, 1);

    for (int column = 0; column < 3; ++column) {
        EAttTable indexed = KeyTable();
        indexed.IndexColumn(column);
        ExpectKeysFindRows(indexed, column);
    }

    EXPECT_THROW(table.IsColumnIndexed("nope"), std::out_of_range);
    EXPECT_THROW(table.GetRowFromKey("nope", 1), std::out_of_range);
    EXPECT_THROW(table.GetRowFromKey(4, 1), std::out_of_range);
    EXPECT_FALSE(table.GetIndexing("nope"));
    table.SetIndexing(9, true);
    table.UnindexColumn("nope");

    table.SetIndexing(3, true);
    EXPECT_TRUE(table.GetIndexing(3));
    EXPECT_FALSE(table.IsColumnIndexed(3));
}

TEST(AttTableKeys, TheSettingFollowsWrites) {
    EAttTable table = KeyTable();
    table.SetIndexing(0, true);
    EXPECT_EQ(table.GetRowFromKey(0, 2), 1);
    EXPECT_TRUE(table.SetCellData(1, 0, 6789));
    EXPECT_EQ(table.GetRowFromKey(0, 2), -1);
    EXPECT_EQ(table.GetRowFromKey(0, 6789), 1);

    // A value already a key keeps the row it names.
    EXPECT_TRUE(table.SetCellData(4, 0, 1));
    EXPECT_EQ(table.GetRowFromKey(0, 1), 0);
    EXPECT_EQ(table.GetRowFromKey(0, 5), -1);

    EXPECT_TRUE(table.DeleteRows(0, 1));
    EXPECT_EQ(table.GetRowFromKey(0, 3), 0);
    EXPECT_EQ(table.GetRowFromKey(0, 4), 1);
    EXPECT_EQ(table.GetRowFromKey(0, 6789), -1);
}

TEST(AttTableKeys, MovingTheSettingBetweenColumns) {
    EAttTable table;
    for (int type = COLATTINT; type <= COLATTSTR; ++type)
        table.AddColumn(EColAtt("col" + std::to_string(type), type));
    for (int column = 0; column < 3; ++column)
        EXPECT_FALSE(table.GetIndexing(column));
    table.SetIndexing(0, true);
    EXPECT_TRUE(table.GetIndexing(0));
    table.SetIndexing(0, false);
    table.SetIndexing(0, false);
    EXPECT_FALSE(table.GetIndexing("col0"));

    table.SetIndexing(0, true);
    table.AddRows(5);
    table.SetColumnData(0, std::vector<int>{1, 2, 3, 4, 5});
    table.SetColumnData(1, std::vector<double>{1, 2, 3, 4, 5});
    table.SetColumnData(2, std::vector<CString>{"1", "2", "3", "4", "5"});
    for (int column = 0; column < 3; ++column) {
        if (column > 0) {
            table.SetIndexing(column - 1, false);
            table.SetIndexing(column, true);
        }
        EXPECT_TRUE(table.IsColumnIndexed(column));
        for (int key = 1; key <= 5; ++key) {
            const int row = column == 0   ? table.GetRowFromKey(0, key)
                            : column == 1 ? table.GetRowFromKey(1, static_cast<double>(key))
                                          : table.GetRowFromKey(2, CString(std::to_string(key)));
            EXPECT_EQ(row, key - 1);
        }
    }
}

TEST(AttTableKeys, InsertingRowsMovesTheKeys) {
    EAttTable table = KeyTable();
    table.SetIndexing(0, true);
    const struct { int position, value; } steps[] = {{3, 67}, {0, 68}, {6, 69}};
    for (const auto &step : steps) {
        EXPECT_TRUE(table.InsertRow(step.position));
        EXPECT_TRUE(table.SetCellData(step.position, 0, step.value));
    }
    const std::vector<int> expected{68, 1, 2, 3, 67, 4, 69, 5};
    std::vector<int> values;
    table.GetColumnData(0, values);
    EXPECT_EQ(values, expected);
    for (int row = 0; row < 8; ++row)
        EXPECT_EQ(table.GetRowFromKey(0, expected[row]), row);
    EXPECT_EQ(table.GetColumn(3).GetNumData(), 8);

    EXPECT_TRUE(table.InsertRow(8));
    EXPECT_EQ(table.GetNumRow(), 9);
    EXPECT_EQ(table.GetRowFromKey(0, 5), 7);
    EXPECT_FALSE(table.InsertRow(10));
    EXPECT_FALSE(table.InsertRow(-1));
    EXPECT_EQ(table.GetNumRow(), 9);
}

TEST(AttTableKeys, RepeatedValuesAndNaN) {
    EAttTable table;
    table.AddColumn(EColAtt("i", COLATTINT));
    table.AddColumn(EColAtt("d", COLATTDBL));
    table.AddColumn(EColAtt("t", COLATTSTR));
    table.AddRows(3);
    table.SetColumnData(0, std::vector<int>{7, 7, 8});
    table.SetColumnData(1, std::vector<double>{7.0, 7.0, std::nan("")});
    table.SetColumnData(2, std::vector<CString>{"A", "A", "a"});
    for (int column = 0; column < 3; ++column)
        table.IndexColumn(column);
    EXPECT_EQ(table.GetRowFromKey(0, 7), 0);
    EXPECT_EQ(table.GetRowFromKey(1, 7.0), 1);
    EXPECT_EQ(table.GetRowFromKey(2, CString("A")), 1);
    EXPECT_EQ(table.GetRowFromKey(2, CString("a")), 2);
    EXPECT_EQ(table.GetRowFromKey(1, std::nan("")), -1);

    // A write removes the entry of the old value whatever row it names.
    table.SetIndexing(1, true);
    EXPECT_EQ(table.GetRowFromKey(1, 7.0), 1);
    EXPECT_TRUE(table.SetCellData(0, 1, std::nan("")));
    EXPECT_EQ(table.GetRowFromKey(1, 7.0), -1);
    EXPECT_EQ(table.GetRowFromKey(1, std::nan("")), -1);
    EXPECT_TRUE(table.SetCellData(1, 1, 3.0));
    EXPECT_TRUE(table.DeleteRows(0, -1));
    EXPECT_EQ(table.GetRowFromKey(1, 3.0), 0);
}

TEST(AttTableKeys, CopiesCarryTheirIndex) {
    EAttTable table = KeyTable();
    table.SetIndexing(0, true);
    EAttTable copy(table);
    copy.SetCellData(0, 0, 50);
    EXPECT_EQ(copy.GetRowFromKey(0, 50), 0);
    EXPECT_EQ(table.GetRowFromKey(0, 50), -1);
    EXPECT_EQ(table.GetRowFromKey(0, 1), 0);
}

// A polygon table of 40,000 rows built row by row through its indexed id.
TEST(AttTableKeys, LargeTableBuiltByRows) {
    EAttTable table;
    table.AddColumn(EColAtt("ID", COLATTINT));
    table.AddColumn(EColAtt("Area", COLATTDBL));
    table.SetIndexing(0, true);
    for (int id = 1; id <= 40000; ++id) {
        table.AddRow();
        table.SetCellData(id - 1, 0, id);
        table.SetCellData(id - 1, 1, id * 0.5);
    }
    EXPECT_EQ(table.GetNumRow(), 40000);
    double area = 0;
    EXPECT_TRUE(table.GetCellData(table.GetRowFromKey(0, 31234), 1, area));
    EXPECT_EQ(area, 15617.0);
}

} // namespace
