#include "shared/contours/cnContourOptions.h"
#include "shared/contours/cnContourValues.h"
#include "shared/datasets/functionrec.h"
#include "support/CapturedMessages.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A dataset whose steps span the given minima and maxima.
std::unique_ptr<functionrec>
DatasetWithSteps(const std::vector<std::pair<double, double>> &ranges) {
    auto dataset = std::make_unique<functionrec>();
    for (const auto &[low, high] : ranges) {
        timesteprec *step = fniNewFunctionTimeStep(dataset.get());
        step->min = low;
        step->max = high;
    }
    return dataset;
}

} // namespace

TEST(ContourValues, NiceValuesHaveFewDigits) {
    struct Case {
        double a, b, nice;
    };
    for (const Case c :
         {Case{0.12, 0.17, 0.15}, Case{3.2, 47, 40}, Case{-47, -3.2, -40}, Case{-1, 2, 0},
          Case{2, 6, 5}, Case{2, 4, 4}, Case{10, 14, 10}, Case{-3, 0, 0}, Case{7, 7, 7}})
        EXPECT_DOUBLE_EQ(cnNiceValue(c.a, c.b, 0), c.nice) << c.a << " " << c.b;
}

TEST(ContourValues, ACollapsedRangeIsWidenedByFiveEachWay) {
    cnContourOptions options;
    options.datamin = options.datamax = 0;
    cnValuesByNumber(options, 10);
    ASSERT_EQ(options.values.size(), 10u);
    EXPECT_DOUBLE_EQ(options.values.front(), -4.5);
    EXPECT_DOUBLE_EQ(options.values.back(), 4.5);
    EXPECT_GE(options.softmin, -5);
    EXPECT_LE(options.softmax, 5);

    options.contourmethod = 1;
    options.specifyrange = true;
    options.rangemin = 0;
    options.rangemax = 8;
    cnValuesByNumber(options, 4);
    EXPECT_EQ(options.values, (std::vector<double>{0, 2, 4, 6, 8}));
}

TEST(ContourValues, SpecifiedIntervalsAndTheirRefusals) {
    yvd_test::CapturedMessages messages;
    cnContourOptions options;
    options.datamin = 0;
    options.datamax = 10;
    options.specifiedinterval = 2.5;
    cnValuesBySpecifiedInterval(options);
    EXPECT_EQ(options.numinterval, 4);
    EXPECT_EQ(options.values, (std::vector<double>{1.25, 3.75, 6.25, 8.75}));
    EXPECT_TRUE(messages.shown.empty());

    struct Case {
        double interval, max;
        const char *message;
    };
    for (const Case c : {Case{0, 10, "A Specified increment must be greater than zero."},
                         Case{1e-5, 1e9, "The contour interval gives too many contour levels."}}) {
        messages.shown.clear();
        options.specifiedinterval = c.interval;
        options.datamax = c.max;
        cnValuesBySpecifiedInterval(options);
        EXPECT_EQ(options.values.size(), 4u) << c.interval;
        EXPECT_EQ(options.numinterval, 4) << c.interval;
        ASSERT_EQ(messages.Texts(), std::vector<std::string>{c.message});
    }
}

TEST(ContourValues, TheSharedRecordFollowsDatasetsWithoutOptionsOfTheirOwn) {
    yvd_test::CapturedMessages messages;
    auto dataset = DatasetWithSteps({{2, 30}, {0, 40}});
    cnContourOptions shared;
    shared.numinterval = 4;
    cnAutoContourValues(shared, 0, dataset.get());
    ASSERT_EQ(shared.values.size(), 4u);
    EXPECT_DOUBLE_EQ(shared.values[1] - shared.values[0], 10);
    EXPECT_DOUBLE_EQ(cnContourTolerance, 30 / 1e9);

    // Specified interval: levels centred in the range.
    shared.intervaltype = 1;
    shared.specifiedinterval = 15;
    cnAutoContourValues(shared, 0, dataset.get());
    EXPECT_EQ(shared.values, (std::vector<double>{5, 20}));
    EXPECT_EQ(cnContourTolerance, 0);

    const std::vector<double> before = shared.values;
    shared.specifiedinterval = 0;
    cnAutoContourValues(shared, 0, dataset.get());
    EXPECT_EQ(shared.values, before);
    EXPECT_EQ(messages.shown.size(), 1u);

    shared.intervaltype = 0;
    dataset->contourOptions = std::make_unique<cnContourOptions>();
    cnAutoContourValues(shared, 0, dataset.get());
    EXPECT_EQ(shared.values, before);
    dataset->contourOptions.reset();
    shared.intervaltype = 2;
    cnAutoContourValues(shared, 0, dataset.get());
    EXPECT_EQ(shared.values, before);

    double low = 0, high = 0;
    cnGetContourDataRange(shared, dataset.get(), low, high);
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, 40);
}
