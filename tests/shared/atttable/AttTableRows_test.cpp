#include "shared/atttable/AttTable.h"
#include "support/XyCurves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using namespace zyl;

// One table of five columns for each value type, holding its value.
template <class T> struct RowsCase;
template <> struct RowsCase<int> {
    static constexpr int type = COLATTINT;
    static int Value() { return 2; }
    static int Cell() { return 2; }
    static std::vector<int> Five() { return {1, 2, 3, 4, 5}; }
};
template <> struct RowsCase<double> {
    static constexpr int type = COLATTDBL;
    static double Value() { return 2.2; }
    static double Cell() { return 2.2; }
    static std::vector<double> Five() { return {1.1, 2.2, 3.3, 4.4, 5.5}; }
};
template <> struct RowsCase<CString> {
    static constexpr int type = COLATTSTR;
    static CString Value() { return CString("two"); }
    static const char *Cell() { return "two"; }
    static std::vector<CString> Five() { return {"a", "b", "c", "d", "e"}; }
};

template <class T> class AttTableRows : public ::testing::Test {};
using RowTypes = ::testing::Types<int, double, CString>;
TYPED_TEST_SUITE(AttTableRows, RowTypes);

TYPED_TEST(AttTableRows, FillCopyReadAndWrite) {
    using Case = RowsCase<TypeParam>;
    EAttTable table;
    for (int i = 0; i < 5; ++i)
        table.AddColumn(EColAtt("c" + std::to_string(i), Case::type));
    for (int i = 0; i < 5; ++i) {
        table.AddRow();
        EXPECT_EQ(table.GetNumRow(), i + 1);
    }
    const EAttTable copy(table);
    EXPECT_EQ(copy.GetNumCol(), 5);
    EXPECT_EQ(copy.GetNumRow(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(copy.GetColumn(i) == table.GetColumn(i));

    EXPECT_TRUE(table.FillColumn(0, Case::Value()));
    EXPECT_TRUE(table.FillColumn(2, Case::Value()));
    std::vector<double> doubles;
    EXPECT_EQ(table.GetColumnData(2, doubles), Case::type == COLATTDBL);
    if (Case::type == COLATTDBL)
        EXPECT_EQ(doubles, std::vector<double>(5, 2.2));
    else
        EXPECT_TRUE(doubles.empty());
    // The copy shares nothing with the table.
    EXPECT_FALSE(copy == table);

    TypeParam value{};
    EXPECT_TRUE(table.SetCellData(0, 0, Case::Cell()));
    EXPECT_TRUE(table.GetCellData(0, 0, value));
    EXPECT_TRUE(value == Case::Value());

    EXPECT_TRUE(table.SetColumnData(0, Case::Five()));
    std::vector<TypeParam> back;
    EXPECT_TRUE(table.GetColumnData(0, back));
    EXPECT_EQ(back, Case::Five());
    auto four = Case::Five();
    four.pop_back();
    EXPECT_FALSE(table.SetColumnData(0, four));
    EXPECT_TRUE(table.GetColumnData(0, back));
    EXPECT_EQ(back, Case::Five());

    table.AddRows(5);
    EXPECT_EQ(table.GetNumRow(), 10);
    EXPECT_TRUE(table.DeleteColumns(0, 4));
    EXPECT_EQ(table.GetNumRow(), 0);
    for (int i = 0; i < 4; ++i)
        table.AddColumn(EColAtt("n" + std::to_string(i), Case::type));
    EXPECT_EQ(table.GetNumRow(), 0);
    table.AddRows(13);
    EXPECT_EQ(table.GetNumRow(), 13);
    EXPECT_EQ(table.GetNumCol(), 4);
}

EAttTable IntsOneToFive() {
    EAttTable table;
    table.AddColumn(EColAtt("i", COLATTINT));
    table.AddColumn(EColAtt("b", COLATTBOOL));
    table.AddRows(5);
    table.SetColumnData(0, std::vector<int>{1, 2, 3, 4, 5});
    table.SetColumnData(1, std::vector<unsigned char>{1, 1, 0, 1, 0});
    return table;
}

std::vector<int> Ints(const EAttTable &a_table) {
    std::vector<int> values;
    a_table.GetColumnData(0, values);
    return values;
}

TEST(AttTableCells, BadAddressesAndTypesChangeNothing) {
    EAttTable table = IntsOneToFive();
    double d = -7;
    EXPECT_FALSE(table.GetCellData(0, 0, d));
    EXPECT_EQ(d, -7);
    int i = -7;
    for (int row : {-1, 5})
        EXPECT_FALSE(table.GetCellData(row, 0, i));
    EXPECT_EQ(i, -7);
    for (int column : {-1, 2}) {
        EXPECT_FALSE(table.SetCellData(0, column, 9));
        EXPECT_FALSE(table.GetCellData(0, column, i));
    }
    EXPECT_FALSE(table.SetCellData(0, 0, 9.0));
    EXPECT_FALSE(table.SetCellData(0, 0, "9"));
    EXPECT_FALSE(table.FillColumn(0, 9.0));
    EXPECT_EQ(Ints(table), (std::vector<int>{1, 2, 3, 4, 5}));

    bool flag = false;
    EXPECT_TRUE(table.GetCellData(0, 1, flag));
    EXPECT_TRUE(flag);
    EXPECT_TRUE(table.GetCellData(2, 1, flag));
    EXPECT_FALSE(flag);
}

TEST(AttTableCells, DeletingRows) {
    struct DeleteCase {
        int first, last;
        bool done;
        std::vector<int> left;
    };
    const DeleteCase cases[] = {
        {2, -1, true, {1, 2, 4, 5}},     {1, 3, true, {1, 5}},
        {5, -1, false, {1, 2, 3, 4, 5}}, {3, 5, false, {1, 2, 3, 4, 5}},
        {3, 2, false, {1, 2, 3, 4, 5}},  {-1, 0, false, {1, 2, 3, 4, 5}},
    };
    for (const DeleteCase &c : cases) {
        EAttTable table = IntsOneToFive();
        EXPECT_EQ(table.DeleteRows(c.first, c.last), c.done) << c.first << " " << c.last;
        EXPECT_EQ(Ints(table), c.left) << c.first << " " << c.last;
        EXPECT_EQ(table.GetColumn(1).GetNumData(), static_cast<int>(c.left.size()));
    }
    EAttTable table = IntsOneToFive();
    table.DeleteAllRows();
    EXPECT_EQ(table.GetNumCol(), 2);
    EXPECT_EQ(table.GetNumRow(), 0);
}

TEST(AttTableCells, ComparingAndCloning) {
    EAttTable left;
    left.AddColumn(EColAtt("x", COLATTDBL));
    left.AddRows(2);
    EAttTable right;
    right.AddColumn(EColAtt("y", COLATTDBL));
    right.AddRows(2);
    EXPECT_TRUE(left == right);

    left.SetCellData(1, 0, std::nan(""));
    const std::unique_ptr<EAttTable> clone(left.Clone());
    EXPECT_FALSE(*clone == left);
    EXPECT_EQ(clone->GetNumRow(), 2);

    left = right;
    EXPECT_TRUE(left == right);
    left.SetCellData(0, "y", 4.0);
    EXPECT_FALSE(left == right);
}

TEST(AttTableCells, CopyRowToMatchesColumnsByNameAndType) {
    EAttTable source;
    source.AddColumn(EColAtt("ID", COLATTINT));
    source.AddColumn(EColAtt("depth", COLATTDBL));
    source.AddColumn(EColAtt("name", COLATTSTR));
    source.AddColumn(EColAtt("flag", COLATTBOOL));
    source.AddColumn(EColAtt("only here", COLATTINT));
    source.AddRows(1);
    source.SetCellData(0, 0, 11);
    source.SetCellData(0, 1, 2.5);
    source.SetCellData(0, 2, "pipe");
    source.GetColumn(3).SetAllData(std::vector<unsigned char>{1});
    source.SetCellData(0, 4, 8);

    EAttTable destination;
    destination.AddColumn(EColAtt("ID", COLATTINT));
    destination.AddColumn(EColAtt("name", COLATTSTR));
    destination.AddColumn(EColAtt("depth", COLATTINT)); // another type
    destination.AddColumn(EColAtt("flag", COLATTBOOL));
    destination.AddRows(2);
    destination.SetCellData(1, 0, 99);

    EXPECT_TRUE(source.CopyRowTo(0, &destination, 1));
    int id = 0, depth = -1;
    std::string name;
    bool flag = false;
    EXPECT_TRUE(destination.GetCellData(1, 0, id) && destination.GetCellData(1, 1, name) &&
                destination.GetCellData(1, 2, depth) && destination.GetCellData(1, 3, flag));
    EXPECT_EQ(id, 99);
    EXPECT_EQ(name, "pipe");
    EXPECT_EQ(depth, 0);
    EXPECT_TRUE(flag);
    // A destination row that does not exist is reported.
    EXPECT_FALSE(source.CopyRowTo(0, &destination, 2));
}

TEST(AttTableCells, SeriesCellsCopyTheirCurve) {
    const int curve = AddXyCurve({{0.0, 1.0}, {1.0, 2.0}});
    EAttTable source;
    source.AddColumn(EColAtt("curve", COLATTINT, -1, true));
    source.AddRows(2);
    source.SetCellData(0, 0, curve);
    source.SetCellData(1, 0, 123456);
    EAttTable destination(source);

    EXPECT_TRUE(source.CopyRowTo(0, &destination, 0));
    int copied = 0;
    destination.GetCellData(0, 0, copied);
    EXPECT_NE(copied, curve);
    ASSERT_TRUE(xyCurveExists(copied));
    EXPECT_EQ(XyCurvePoints(copied), XyCurvePoints(curve));

    EXPECT_TRUE(source.CopyRowTo(1, &destination, 1));
    destination.GetCellData(1, 0, copied);
    EXPECT_EQ(copied, -1);
}

TEST(AttTableCells, CopyColumnDataKeepsTheDestinationsSettings) {
    EAttTable table = IntsOneToFive();
    EColAtt destination("other", COLATTINT, 5);
    destination.SetIndexing(true);
    EXPECT_TRUE(table.CopyColumnData(0, destination));
    EXPECT_EQ(destination.GetNameString(), "other");
    EXPECT_EQ(destination.GetSheetKind(), 5);
    EXPECT_EQ(destination.GetRowFromKey(4), 3);
    EColAtt wrongType("d", COLATTDBL);
    EXPECT_FALSE(table.CopyColumnData(0, wrongType));
    EXPECT_FALSE(table.CopyColumnData(7, destination));
}

} // namespace
