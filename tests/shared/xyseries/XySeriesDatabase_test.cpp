#include "shared/xyseries/TimeSeriesDatabase.h"
#include "shared/xyseries/xySeries.h"
#include "support/XyCurves.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class XySeriesDatabaseTest : public ::testing::Test {
  protected:
    void SetUp() override { xyDeleteAllCurves(); }
    void TearDown() override {
        xySetReuseOnRead(false);
        xyDeleteAllCurves();
    }
};

TEST_F(XySeriesDatabaseTest, IdsAreNeverHandedOutTwiceUntilTheDatabaseIsEmptied) {
    EXPECT_EQ(xyGetMaxCrvID(), 0);
    const double x[] = {0, 1, 2}, y[] = {0, 10, 20};
    int id = xyAddSeries("", x, y, 3, "bob");
    EXPECT_EQ(id, 1);
    EXPECT_TRUE(xyCurveExists(1));
    EXPECT_EQ(xyNumPoints(1), 3);
    std::string name;
    xyGetCurveName(1, name);
    EXPECT_EQ(name, "bob");
    EXPECT_EQ(XyCurvePoints(1), (XyPoints{{0, 0}, {1, 10}, {2, 20}}));
    xyDeleteCurve(id);
    EXPECT_EQ(id, -1);
    EXPECT_EQ(xyGetMaxCrvID(), 1);
    EXPECT_FALSE(xyCurveExists(1));
    EXPECT_EQ(AddXyCurve({}), 2);
    xyDeleteAllCurves();
    EXPECT_EQ(AddXyCurve({}), 1);
    // A missing id answers the neutral values.
    int missing = 77;
    xyDeleteCurve(missing);
    EXPECT_EQ(missing, -1);
    EXPECT_EQ(xyGetSeriesOptions(77), -1);
    EXPECT_EQ(xyGetX(77, 0), 0.0);
    EXPECT_EQ(xyCopyCurve(77), -1);
}

TEST_F(XySeriesDatabaseTest, ListsAreMatchedExactlyAndKeepTheOrderOfAdding) {
    const int a1 = AddXyCurve({}, "List 1");
    const int b1 = AddXyCurve({}, "List 1");
    const int a2 = AddXyCurve({}, "List 2");
    const int b2 = AddXyCurve({}, "List 2");
    const int unnamed = AddXyCurve({}, "");
    std::vector<int> ids;
    xyGetCrvsInList("List 1", ids);
    EXPECT_EQ(ids, (std::vector<int>{a1, b1}));
    xyGetCrvsInList("List 2", ids);
    EXPECT_EQ(ids, (std::vector<int>{a2, b2}));
    xyGetCrvsInList("list 1", ids);
    EXPECT_TRUE(ids.empty());
    EXPECT_EQ(xyGetFirstCrvInList(""), unnamed);
    EXPECT_EQ(xyGetFirstCrvInList("no list"), -1);
    EXPECT_EQ(xyGetPosInList(b2, "List 2"), 2);
    EXPECT_EQ(xyGetPosInList(b2, "List 1"), -1);
}

TEST_F(XySeriesDatabaseTest, InsertingKeepsXAscendingAndPutsEqualXAfter) {
    const int id = AddXyCurve({{1, 10}, {3, 30}});
    xyInsertValues(id, 3, 31);
    xyInsertValues(id, -1, 0);
    xyInsertValues(id, 2, 20);
    EXPECT_EQ(XyCurvePoints(id), (XyPoints{{-1, 0}, {1, 10}, {2, 20}, {3, 30}, {3, 31}}));
}

TEST_F(XySeriesDatabaseTest, InterpolationClampsAndFlagsOutsideTheEnds) {
    const int id = AddXyCurve({{0, 0}, {10, 100}});
    const int empty = AddXyCurve({});
    struct Case {
        int id;
        double x, y;
        bool flagged;
    };
    for (const Case &c : {Case{id, 5, 50, false}, Case{id, 0, 0, false}, Case{id, 10, 100, false},
                          Case{id, -1, 0, true}, Case{id, 11, 100, true}, Case{empty, 3, 0, true},
                          Case{999, 3, 0, true}}) {
        bool outside = !c.flagged;
        EXPECT_DOUBLE_EQ(xyGetYAtX(c.id, c.x, &outside), c.y) << c.x;
        EXPECT_EQ(outside, c.flagged) << c.id << " at " << c.x;
    }
}

TEST_F(XySeriesDatabaseTest, StoringReusesAnEqualCurveOfTheList) {
    const double x[] = {0, 1}, y[] = {2, 3};
    bool isNew = false;
    EXPECT_EQ(xyStoreSeries("L", x, y, 0, "Q", 3, &isNew), -1);
    EXPECT_EQ(xyGetMaxCrvID(), 0);
    const int first = xyStoreSeries("L", x, y, 2, "Q", 3, &isNew);
    EXPECT_TRUE(isNew);
    EXPECT_EQ(xyStoreSeries("L", x, y, 2, "Q", 3, &isNew), first);
    EXPECT_FALSE(isNew);
    EXPECT_EQ(xyGetMaxCrvID(), 2) << "the id of the dropped copy stays used";
    std::vector<int> ids;
    xyGetCrvsInList("L", ids);
    EXPECT_EQ(ids.size(), 1u);
    EXPECT_NE(xyStoreSeries("L", x, y, 2, "Other name", 3, &isNew), first);
    EXPECT_NE(xyStoreSeries("M", x, y, 2, "Q", 3, &isNew), first);

    // A single point near zero is compared absolutely.
    const double px[] = {5.00001}, py[] = {0}, qx[] = {5.1};
    const int near = xyStoreSeries("P", px, py, 1, "p", 3);
    const double fx[] = {5};
    EXPECT_EQ(xyStoreSeries("P", fx, py, 1, "p", 3), near);
    EXPECT_NE(xyStoreSeries("P", qx, py, 1, "p", 3), near);
}

TEST_F(XySeriesDatabaseTest, CopiesKeepEverythingButTheFileId) {
    const int id = AddXyCurve({{0, 1}, {2, 3}}, "hecrainfall");
    xySetSeriesName(id, "Type II");
    xySetSeriesFlag(id, true);
    xySetSeriesOption(id, 0x28, true);
    xySetSeriesOption(id, 0x08, false);
    CTimeSeriesDatabase::Instance()->FindCurve(id)->fileId = 9;
    const int copy = xyCopyCurve(id);
    ASSERT_NE(copy, id);
    EXPECT_EQ(xyCurveName(copy), "Type II");
    EXPECT_EQ(xyGetPosInList(copy, "hecrainfall"), 2);
    EXPECT_EQ(XyCurvePoints(copy), XyCurvePoints(id));
    EXPECT_TRUE(xyGetSeriesFlag(copy));
    EXPECT_EQ(xyGetSeriesOptions(copy), 0x20);
    EXPECT_EQ(xyGetCrvFromFileID(9), id);
    std::vector<int> zeroFileIds;
    xyGetCrvsFromFileID(0, zeroFileIds);
    EXPECT_EQ(zeroFileIds, std::vector<int>{copy});
}

TEST_F(XySeriesDatabaseTest, SortingByNameIgnoresCaseAndKeepsTies) {
    CTimeSeriesDatabase database;
    for (const char *name : {"b", "A", "a", "C"})
        database.AddCurve("no list", 0, nullptr, nullptr).name = name;
    database.SortByName();
    std::string order;
    for (const auto &curve : database.Curves())
        order += curve->name;
    EXPECT_EQ(order, "AabC");

    CTimeSeriesDatabase copy;
    copy.Assign(database);
    EXPECT_EQ(copy.LastId(), 4);
    EXPECT_EQ(copy.Curves().front()->id, database.Curves().front()->id);
}

} // namespace
