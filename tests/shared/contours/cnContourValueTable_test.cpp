#include "shared/contours/cnContourOptions.h"
#include "shared/contours/cnContourValueTable.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

cnContourValueTable FillTableOf(std::vector<double> values) {
    cnContourOptions options;
    options.contourmethod = 1;
    options.values = std::move(values);
    return cnFillValueTable(options);
}

cnContourValueTable LineTableOf(std::vector<double> values) {
    cnContourOptions options;
    options.contourmethod = 0;
    options.values = std::move(values);
    return cnFillValueTable(options);
}

std::vector<double> Values(const cnContourValueTable &table) {
    return cnReadValueTable(table).value_or(std::vector<double>{});
}

} // namespace

TEST(ContourValueTable, BandsShowEachValueAsTheEndOfOneRowAndTheStartOfTheNext) {
    const cnContourValueTable bands = FillTableOf({0, 10, 20, 30});
    ASSERT_EQ(bands.RowCount(), 3);
    EXPECT_EQ(bands.rows[1].start, 10);
    EXPECT_EQ(bands.rows[1].end, 20);
    EXPECT_EQ(bands.rows[2].end, 30);
    EXPECT_EQ(Values(bands), (std::vector<double>{0, 10, 20, 30}));

    const cnContourValueTable lines = LineTableOf({0, 10, 20});
    ASSERT_EQ(lines.RowCount(), 3);
    EXPECT_FALSE(lines.rows[2].end);
    EXPECT_EQ(Values(lines), (std::vector<double>{0, 10, 20}));
    EXPECT_EQ(FillTableOf({5}).RowCount(), 0);
    EXPECT_EQ(FillTableOf({}).RowCount(), 0);
}

TEST(ContourValueTable, AnEmptyShownValueReadsNothing) {
    cnContourValueTable bands = FillTableOf({0, 10, 20});
    bands.rows[1].end.reset();
    EXPECT_FALSE(cnReadValueTable(bands));
    cnContourValueTable lines = LineTableOf({0, 10});
    lines.rows[0].start.reset();
    EXPECT_FALSE(cnReadValueTable(lines));
    EXPECT_FALSE(cnReadValueTable(LineTableOf({})));
}

TEST(ContourValueTable, OnlySpecifiedValuesAreEditable) {
    const cnContourValueTable lines = LineTableOf({1, 2, 3});
    const cnContourValueTable bands = FillTableOf({1, 2, 3, 4});
    const cnContourValueTable oneBand = FillTableOf({1, 2});
    for (int type : {0, 1}) {
        EXPECT_TRUE(cnValueCellState(lines, type, 0).startReadOnly);
        EXPECT_EQ(cnValueCellState(bands, type, 2).endReadOnly, true);
    }
    EXPECT_FALSE(cnValueCellState(lines, 2, 1).startReadOnly);
    EXPECT_TRUE(cnValueCellState(bands, 2, 1).startReadOnly);
    EXPECT_EQ(cnValueCellState(bands, 2, 1).endReadOnly, false);
    EXPECT_EQ(cnValueCellState(bands, 2, 2).endReadOnly, std::nullopt)
        << "the last band's end keeps its state";
    EXPECT_EQ(cnValueCellState(oneBand, 2, 0).endReadOnly, false);
}

TEST(ContourValueTable, DeletingTheSecondAndThirdOfFiveBandsJoinsTheRest) {
    cnContourValueTable bands = FillTableOf({0, 10, 20, 30, 40, 50});
    cnDeleteValueTableRows(bands, 1, 2);
    ASSERT_EQ(bands.RowCount(), 3);
    EXPECT_EQ(bands.rows[1].start, bands.rows[0].end);
    EXPECT_EQ(Values(bands), (std::vector<double>{0, 10, 40, 50}));

    cnContourValueTable lines = LineTableOf({1, 2, 3});
    cnDeleteValueTableRows(lines, 0, 0);
    EXPECT_EQ(Values(lines), (std::vector<double>{2, 3}));
    cnDeleteValueTableRows(lines, 5, 7);
    EXPECT_EQ(lines.RowCount(), 2);
}

TEST(ContourValueTable, AnEnteredValueKeepsTheTableAscending) {
    // Lines: 5 entered in the fourth row lowers the two rows above it that
    // are larger; the rows below are raised to it.
    cnContourValueTable lines = LineTableOf({0, 10, 20, 30, 40});
    cnPropagateEditedValue(lines, 3, 5);
    EXPECT_EQ(Values(lines), (std::vector<double>{0, 5, 5, 5, 40}));
    cnPropagateEditedValue(lines, 0, 50);
    EXPECT_EQ(Values(lines), (std::vector<double>{50, 50, 50, 50, 50}));

    // Bands: the end of the second band; the next band starts there.
    cnContourValueTable bands = FillTableOf({0, 10, 20, 30});
    cnPropagateEditedValue(bands, 1, 25);
    EXPECT_EQ(Values(bands), (std::vector<double>{0, 10, 25, 30}));
    EXPECT_EQ(bands.rows[2].start, 25);
    cnPropagateEditedValue(bands, 0, -5);
    EXPECT_EQ(Values(bands), (std::vector<double>{-5, -5, 25, 30}));

    // Two rows are not propagated.
    cnContourValueTable two = LineTableOf({0, 10});
    cnPropagateEditedValue(two, 1, -3);
    EXPECT_EQ(Values(two), (std::vector<double>{0, -3}));
}

TEST(ContourValueTable, SortingFillsEmptyCellsFromTheSecondToLastRow) {
    cnContourValueTable lines = LineTableOf({30, 10, 20});
    lines.rows.push_back({});
    cnSortValueTable(lines);
    EXPECT_EQ(Values(lines), (std::vector<double>{10, 20, 20, 30}));

    cnContourValueTable bands = FillTableOf({0, 30, 10, 20});
    cnSortValueTable(bands);
    EXPECT_EQ(Values(bands), (std::vector<double>{0, 10, 20, 30}));
    EXPECT_EQ(bands.rows[1].start, 10);

    // Two new rows: the second-to-last is empty too, so nothing moves.
    cnContourValueTable grown = LineTableOf({30, 10});
    cnResizeValueTable(grown, 4);
    cnSortValueTable(grown);
    EXPECT_EQ(grown.rows[0].start, 30);
    EXPECT_FALSE(cnReadValueTable(grown));
}

TEST(ContourValueTable, TheIntervalIsTheStepOfTheFirstTwoValues) {
    EXPECT_DOUBLE_EQ(cnIntervalOfValueTable(LineTableOf({2, 7, 20}), -100), 5);
    EXPECT_DOUBLE_EQ(cnIntervalOfValueTable(FillTableOf({2, 7, 20}), -100), 5);
    EXPECT_DOUBLE_EQ(cnIntervalOfValueTable(FillTableOf({2, 9}), -100), 7);
    EXPECT_DOUBLE_EQ(cnIntervalOfValueTable(LineTableOf({4}), 1), 3) << "the value less datamin";
    EXPECT_DOUBLE_EQ(cnIntervalOfValueTable(LineTableOf({}), 1), 0);
}

TEST(ContourValueTable, ARangeLimitClipsTheValuesBeyondIt) {
    cnContourValueTable bands = FillTableOf({0, 10, 20, 30});
    cnLimitValueTable(bands, true, 15);
    EXPECT_EQ(Values(bands), (std::vector<double>{15, 15, 20, 30}));
    cnLimitValueTable(bands, false, 25);
    EXPECT_EQ(Values(bands), (std::vector<double>{15, 15, 20, 25}));
    EXPECT_EQ(cnFirstTableValue(bands), 15);
    EXPECT_EQ(cnLastTableValue(bands), 25);
    cnContourValueTable lines = LineTableOf({0, 10, 20});
    cnLimitValueTable(lines, false, 5);
    EXPECT_EQ(Values(lines), (std::vector<double>{0, 5, 5}));
    EXPECT_FALSE(cnLastTableValue(LineTableOf({})));
}

TEST(ContourValueTable, RecordRulesOfTheDialog) {
    cnContourOptions options;
    options.datamin = -3;
    options.datamax = 8;
    options.rangemax = 4;
    cnShowDataRangeWhenUnset(options);
    EXPECT_EQ(options.rangemin, -3);
    EXPECT_EQ(options.rangemax, 4);

    options.ramptype = 0;
    options.rampmax = 240;
    cnRampForFillMethod(options);
    EXPECT_EQ(options.ramptype, 0) << "lines keep one colour";
    options.contourmethod = 2;
    cnRampForFillMethod(options);
    EXPECT_EQ(options.ramptype, 1);
    EXPECT_EQ(options.rampmax, 1.0);

    const std::pair<int, int> kinds[] = {{0, 3}, {1, 1}, {2, 0}, {3, -1}};
    for (const auto &[ramptype, kind] : kinds)
        EXPECT_EQ(cnDialogRampKind(ramptype), kind) << ramptype;
}
