#include "shared/atttable/AttTableResize.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace zyl;

EAttTable OrderTable() {
    EAttTable table;
    table.AddColumn(EColAtt("col1", COLATTINT));
    table.AddColumn(EColAtt("col2", COLATTDBL));
    table.AddColumn(EColAtt("col3", COLATTSTR));
    table.AddColumn(EColAtt("col4", COLATTBOOL));
    table.AddRows(5);
    table.SetColumnData(0, std::vector<int>{1, 2, 3, 4, 5});
    table.SetColumnData(1, std::vector<double>{1.1, 2.2, 3.3, 4.4, 5.5});
    table.SetColumnData(2, std::vector<CString>{"a", "b", "c", "d", "e"});
    table.SetColumnData(3, std::vector<unsigned char>{1, 1, 0, 1, 0});
    return table;
}

// The table's rows as old row numbers, read from col1 (which holds row + 1),
// checked against the other three columns.
std::vector<int> OldRows(const EAttTable &a_table) {
    const double doubles[] = {1.1, 2.2, 3.3, 4.4, 5.5};
    const char *texts[] = {"a", "b", "c", "d", "e"};
    const bool bools[] = {true, true, false, true, false};
    std::vector<int> rows;
    for (int row = 0; row < a_table.GetNumRow(); ++row) {
        int i = 0;
        double d = 0;
        std::string s;
        bool b = false;
        EXPECT_TRUE(a_table.GetCellData(row, 0, i) && a_table.GetCellData(row, 1, d) &&
                    a_table.GetCellData(row, 2, s) && a_table.GetCellData(row, 3, b));
        rows.push_back(i - 1);
        EXPECT_EQ(d, doubles[i - 1]);
        EXPECT_EQ(s, texts[i - 1]);
        EXPECT_EQ(b, bools[i - 1]);
    }
    return rows;
}

TEST(AttTableResize, ReorderingAndSortedOrders) {
    EAttTable table = OrderTable();
    table.ReorderRows({2, 0, 4, 1, 3});
    EXPECT_EQ(OldRows(table), (std::vector<int>{2, 0, 4, 1, 3}));
    for (int column = 0; column < 3; ++column)
        EXPECT_EQ(table.GetColumn(column).GetSortedOrder(), (std::vector<int>{1, 3, 0, 4, 2}));
    EXPECT_EQ(table.GetColumn(3).GetSortedOrder(), (std::vector<int>{0, 2, 1, 3, 4}));

    EAttTable repeated = OrderTable();
    repeated.ReorderRows({0, 0, 1, 1, 2});
    EXPECT_EQ(OldRows(repeated), (std::vector<int>{0, 0, 1, 1, 2}));

    for (const std::vector<int> &refused :
         {std::vector<int>{0, 1, 2, 3}, std::vector<int>{0, 1, 2, 3, 5},
          std::vector<int>{-1, 1, 2, 3, 4}, std::vector<int>{}}) {
        EAttTable unchanged = OrderTable();
        unchanged.ReorderRows(refused);
        EXPECT_EQ(OldRows(unchanged), (std::vector<int>{0, 1, 2, 3, 4}));
    }

    EAttTable indexed = OrderTable();
    indexed.SetIndexing(0, true);
    indexed.ReorderRows({2, 0, 4, 1, 3});
    EXPECT_EQ(indexed.GetRowFromKey(0, 3), 0);
    EXPECT_EQ(indexed.GetRowFromKey(0, 5), 2);
}

TEST(AttTableResize, SortedOrderByType) {
    EColAtt empty("e", COLATTINT);
    EXPECT_TRUE(empty.GetSortedOrder().empty());
    EColAtt texts("t", COLATTSTR);
    texts.AddData(std::vector<CString>{"B", "a", "A"});
    EXPECT_EQ(texts.GetSortedOrder(), (std::vector<int>{2, 0, 1}));
    EColAtt bytes("t", COLATTSTR);
    bytes.AddData(std::vector<CString>{"\xe9", "ab", "a", "z"});
    EXPECT_EQ(bytes.GetSortedOrder(), (std::vector<int>{2, 1, 3, 0}));
    EColAtt ints("i", COLATTINT);
    ints.AddData(std::vector<int>{3, -1, 3, -7, 3});
    EXPECT_EQ(ints.GetSortedOrder(), (std::vector<int>{3, 1, 0, 2, 4}));
    EColAtt doubles("d", COLATTDBL);
    doubles.AddData(std::vector<double>{std::nan(""), 2.0, -1.0, std::nan(""), 2.0});
    EXPECT_EQ(doubles.GetSortedOrder(), (std::vector<int>{2, 1, 4, 0, 3}));
}

TEST(AttTableResize, ResizeByRowMap) {
    EAttTable table = OrderTable();
    EXPECT_TRUE(atResizeAttTable({1, 1, 2, 2, 3, 3, 3}, table));
    EXPECT_EQ(OldRows(table), (std::vector<int>{1, 1, 2, 2, 3, 3, 3}));
    EXPECT_FALSE(atResizeAttTable({1, 1, 2, 2, 3, 3, 8}, table));
    EXPECT_EQ(OldRows(table), (std::vector<int>{1, 1, 2, 2, 3, 3, 3}));

    EAttTable shrunk = OrderTable();
    EXPECT_TRUE(atResizeAttTable({1, 1, 2, 2}, shrunk));
    EXPECT_EQ(OldRows(shrunk), (std::vector<int>{1, 1, 2, 2}));

    EAttTable emptied = OrderTable();
    EXPECT_TRUE(atResizeAttTable({}, emptied));
    EXPECT_EQ(emptied.GetNumCol(), 4);
    EXPECT_EQ(emptied.GetNumRow(), 0);

    EAttTable refused = OrderTable();
    EXPECT_FALSE(atResizeAttTable({0, -1}, refused));
    EXPECT_EQ(OldRows(refused), (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST(AttTableResize, ResizeKeepsColumnSettings) {
    EAttTable table;
    table.AddColumn(EColAtt("id", COLATTINT, 5, true));
    table.AddRows(3);
    table.SetColumnData(0, std::vector<int>{10, 20, 30});
    table.SetIndexing(0, true);
    table.GetColumn(0).SetDefaultInt(77);
    table.GetColumn(0).SetOptions({"x"});
    EXPECT_TRUE(atResizeAttTable({2, 0}, table));
    const EColAtt &column = table.GetColumn(0);
    EXPECT_TRUE(column.GetIndexing());
    EXPECT_EQ(column.GetSheetKind(), 5);
    EXPECT_TRUE(column.IsSeries());
    EXPECT_EQ(column.GetOptions(), (std::vector<std::string>{"x"}));
    int value = 0;
    column.GetDefault()->GetInt(value);
    EXPECT_EQ(value, 77);
    EXPECT_EQ(table.GetRowFromKey(0, 30), 0);
    EXPECT_EQ(table.GetRowFromKey(0, 20), -1);

    EColAtt copy("other", COLATTDBL);
    EXPECT_TRUE(table.CopyColumn(0, copy));
    EXPECT_EQ(copy.GetNameString(), "id");
    EXPECT_EQ(copy.GetRowFromKey(10), 1);
    EXPECT_FALSE(table.CopyColumn(1, copy));

    EColAtt wrongType("d", COLATTDBL);
    EXPECT_FALSE(column.CopyRowsByMap(wrongType, {0}));
    // A bad entry keeps the rows copied before it and fresh values after.
    EColAtt partial("p", COLATTINT);
    EXPECT_FALSE(column.CopyRowsByMap(partial, {1, 9, 0}));
    std::vector<int> values;
    partial.GetAllData(values);
    EXPECT_EQ(values, (std::vector<int>{10, 0, 0}));
}

} // namespace
