#include "Shared1/num_util/NumberToString.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale>

namespace {

struct Case {
    double value;
    const char *text;
};

} // namespace

TEST(NumberToString, AutomaticDecimalsTable) {
    const Case cases[] = {
        {987654321.0, "987654321.0"},
        {987654321012.0, "987654321012.0"},
        {9876543210123.0, "9.87654321e+012"},
        {9.876543210123456e28, "9.87654321e+028"},
        {9876.54321012, "9876.54321012"},
        {9876.543210123456, "9876.5432101235"},
        {0.987654321, "0.987654321"},
        {0.9876543210123456, "0.9876543210123"},
        {9.876543210123e-6, "9.87654321e-006"},
        {1e-11, "1.0e-011"},
        {-1e-17, "-1.0e-017"},
        {0.012345, "0.012345"},
        {-0.012345, "-0.012345"},
        {1.2345e-5, "0.000012345"},
        {-1.2345e-5, "-0.000012345"},
        {1.2345e-6, "1.2345e-006"},
        {-1.2345e-7, "-1.2345e-007"},
        {6.56e-5, "0.0000656"},
        {6.561234e-5, "0.00006561234"},
        {0.3, "0.3"},
        {0.03, "0.03"},
        {0.003, "0.003"},
        {0.0003, "0.0003"},
        {0.00003, "0.00003"},
        {3e-6, "3.0e-006"},
        {-3e-7, "-3.0e-007"},
        // Those of the number-formatter summary that the other parts rely on.
        {0.0, "0.0"},
        {1e-30, "1.0e-030"},
        {1e-15, "1.0e-015"},
        {1e-6, "1.0e-006"},
        {1e-5, "0.00001"},
        {1e11, "100000000000.0"},
        {1e12, "1.0e+012"},
        {1e13, "1.0e+013"},
        {-0.0, "0.0"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(zyl::NumberToStdString(c.value, -1, 15, 0), c.text) << c.value;
        EXPECT_EQ(zyl::NumberToCString(c.value, 900, 15, 0), c.text) << c.value;
    }
}

TEST(NumberToString, SinglePrecisionValues) {
    const Case cases[] = {
        {0.012345, "0.012345"},
        {-0.012345, "-0.012345"},
        {1.2345e-5, "0.000012345"},
        {-1.2345e-5, "-0.000012345"},
        {1.2345e-6, "1.2345e-006"},
        {-1.2345e-7, "-1.2345e-007"},
        {6.56e-5, "0.0000656"},
        {0.3, "0.3"},
        {0.03, "0.03"},
        {0.003, "0.003"},
        {0.0003, "0.0003"},
        {0.00003, "0.00003"},
        {3e-6, "3.0e-006"},
        {-3e-7, "-3.0e-007"},
        {6.5601234e-5, "0.00006560123"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(zyl::FloatToCString(static_cast<float>(c.value)), c.text) << c.value;
}

TEST(NumberToString, OtherRequests) {
    EXPECT_EQ(zyl::NumberToStdString(-1.2345e-5, -1, 11, 0), "-0.00001235");
    EXPECT_EQ(zyl::NumberToStdString(-1.2345e-5, 8, 0, 0), "-0.00001235");
    // Too wide for a fixed form at width 5: the exponent form, never an empty text.
    EXPECT_EQ(zyl::NumberToStdString(3.8548460522580426e141, -1, 5, 0), "3.85e+141");
    EXPECT_EQ(zyl::NumberToStdString(3.8548460522580426e141, -1, 8, 0), "3.9e+141");
    EXPECT_EQ(zyl::NumberToStdString(-1e19, -1, 4, 0), "-1.0e+019");
    EXPECT_EQ(zyl::NumberToStdString(5.0003, 3, 15, 0), "5.000");
    EXPECT_EQ(zyl::NumberToStdString(5.0003, 3, 15, NUM_MAX_DECIMALS), "5.0");
    EXPECT_EQ(zyl::NumberToStdString(-0.001, 2, 0, 0), "-0.00");
    EXPECT_EQ(zyl::NumberToStdString(2.5, -3, 0, 0), "2.500");
    EXPECT_EQ(zyl::NumberToStdString(0.5, 0, 0, 0), "1");
    EXPECT_EQ(zyl::NumberToStdString(9.996, 2, 0, 0), "10.00");
    EXPECT_EQ(zyl::NumberToStdString(1e-30, 3, 0, 0), "0.000");
    EXPECT_EQ(zyl::NumberToStdString(1e13, 3, 0, 0), "10000000000000.000");
    EXPECT_EQ(zyl::NumberToStdString(0.1, 20, 0, 0), "0.10000000000000001000");
    EXPECT_EQ(
        zyl::NumberToStdString(std::numeric_limits<double>::infinity(), -1, 15, NUM_RIGHT_ALIGN),
        "+INF");
    EXPECT_EQ(zyl::NumberToStdString(-std::numeric_limits<double>::infinity(), 2, 15, 0), "-INF");
    EXPECT_EQ(zyl::NumberToStdString(std::nan(""), -1, 15, 0), "NaN");
    EXPECT_EQ(zyl::NumberToStdString(-1e-17, 2, 15, NUM_EXPONENTIAL), "-1.00e-017");
    // With the maximum-decimals flag small values are rounded first.
    for (double value : {0.0, 1e-30, 1e-15, 1e-6, 1e-5})
        EXPECT_EQ(zyl::NumberToStdString(value, 30, 15, NUM_MAX_DECIMALS),
                  zyl::NumberToStdString(value, -1, 15, 0))
            << value;
    for (double value : {0.0, 1e-30, 1e-15, 1e-6, 1e-5})
        EXPECT_EQ(zyl::NumberToStdString(value, -1, 15, NUM_MAX_DECIMALS), "0.0") << value;
    EXPECT_EQ(zyl::NumberToStdString(1e12, -1, 15, NUM_MAX_DECIMALS), "1.0e+012");

    CString out;
    zyl::NumberToCString(out, 0.25, -1, 15, 0);
    EXPECT_EQ(out, "0.25");
}

TEST(NumberToString, IntegersAndFlags) {
    struct IntCase {
        unsigned flags;
        const char *negative;
        const char *positive;
    };
    const IntCase cases[] = {
        {0, "-2780", "2780"},
        {NUM_FLOAT, "-2780", "2780"},
        {NUM_MAX_DECIMALS, "-2780", "2780"},
        {NUM_EXPONENTIAL, "-3e+003", "3e+003"},
        {NUM_RIGHT_ALIGN, "         -2780", "          2780"},
    };
    for (const IntCase &c : cases) {
        EXPECT_EQ(zyl::IntToCString(-2780, 0, 14, c.flags), c.negative) << c.flags;
        EXPECT_EQ(zyl::IntToStdString(2780, 0, 14, c.flags), c.positive) << c.flags;
    }
    EXPECT_EQ(zyl::IntToCString(7, 0, 0, 0), "7");
    EXPECT_EQ(zyl::IntToCString(782, 8, 0, 0), "782");
    CString out;
    zyl::IntToCString(out, -15, 0, 0);
    EXPECT_EQ(out, "-15");
    // Unsigned stays positive; digits past the 17th are written as zeros.
    EXPECT_EQ(zyl::UInt64ToCString(18446744073709551615ull, 0, 0, 0), "18446744073709552000");
    EXPECT_EQ(zyl::UInt64ToCString(42, 3, 0, 0), "42");
}

TEST(NumberToString, ThousandsGrouping) {
    const struct {
        const char *text;
        const char *grouping;
        const char *grouped;
    } cases[] = {
        {"987654321.0", "\3", "987,654,321.0"},
        {"1000.0", "\3", "1,000.0"},
        {"-2780", "\3", "-2,780"},
        {"100", "\3", "100"},
        {"-100.5", "\3", "-100.5"},
        {"12345678", "\3\2", "1,23,45,678"},
        {"12345678", "", "12345678"},
        {"3e+003", "\3", "3e+003"},
    };
    for (const auto &c : cases) {
        std::string text = c.text;
        zyl::GroupThousands(text, ',', c.grouping);
        EXPECT_EQ(text, c.grouped) << c.text;
    }
    // The digits never follow the locale: under "C" there is no grouping at all.
    const std::locale user("");
    if (std::use_facet<std::numpunct<char>>(user).grouping().empty()) {
        EXPECT_EQ(zyl::NumberToStdString(987654321.0, -1, 15, NUM_THOUSANDS), "987654321.0");
    }
}

TEST(NumberToString, ThousandsUnderAnEnglishLocale) {
    try {
        std::locale english("en_US.UTF-8");
    } catch (const std::runtime_error &) {
        GTEST_SKIP() << "no en_US.UTF-8 locale on this machine";
    }
    const char *saved = std::getenv("LC_ALL");
    const std::string savedText = saved ? saved : "";
    setenv("LC_ALL", "en_US.UTF-8", 1);
    EXPECT_EQ(zyl::NumberToStdString(987654321.0, -1, 15, NUM_THOUSANDS), "987,654,321.0");
    EXPECT_EQ(zyl::NumberToStdString(1000, -1, 8, NUM_THOUSANDS), "1,000.0");
    EXPECT_EQ(zyl::NumberToStdString(1000, 0, 8, NUM_THOUSANDS), "1,000");
    EXPECT_EQ(zyl::NumberToStdString(100, -1, 8, NUM_THOUSANDS), "100.0");
    EXPECT_EQ(zyl::NumberToStdString(100, 0, 8, NUM_THOUSANDS), "100");
    EXPECT_EQ(zyl::IntToStdString(-2780, 0, 14, NUM_THOUSANDS), "-2,780");
    if (saved)
        setenv("LC_ALL", savedText.c_str(), 1);
    else
        unsetenv("LC_ALL");
}
