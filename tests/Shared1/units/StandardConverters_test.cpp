#include "Shared1/units/StandardConverters.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

double Convert(int code, double value, int from, int to) {
    const auto converter = zyl::units::GetConverter(code);
    EXPECT_TRUE(converter) << code;
    return converter ? converter->Convert(value, from, to) : 0.0;
}

enum Length { mm = 0, cm = 1, dm = 2, m = 3, cf = 6, df = 7, ft = 8 };

} // namespace

TEST(StandardConverters, Conversions) {
    struct Case {
        int code;
        double value;
        int from;
        int to;
        double expected;
    };
    const Case cases[] = {
        {8, 1, mm, m, 0.001},
        {8, 1000, mm, ft, 3.2808398950131235},
        {8, 1, m, mm, 1000},
        {8, 1, ft, mm, 304.8},
        {8, 3.2808398950131235, ft, m, 1},
        {8, 1, ft, df, 10},
        {8, 1, ft, cf, 100},
        {8, 1, cf, df, 0.1},
        {8, 1, cf, ft, 0.01},
        {8, 1, cf, mm, 3.048},
        {8, 1, mm, cf, 0.328083989501},
        {8, 1, dm, mm, 100},
        {8, 1, mm, dm, 0.01},
        {8, 1, m, dm, 10},
        {3, 1, 2, 7, 2.4710439},
        {3, 2.4710439, 7, 2, 1},
        {19, 1, 1, 4, 8.1070995094},
        {19, 8.1070995094, 4, 1, 1},
        {20, 1000, 0, 1, 1},
        {20, 1000, 0, 2, 224.8089431},
        {20, 1, 1, 2, 224.8089431},
        {20, 224.8089431, 2, 0, 1000},
        {22, 1000, 0, 1, 1},
        {22, 1, 1, 0, 1000},
        {23, 3.1, 1, 0, 1.7110719098657585},
        {23, 1.7110719098657585, 0, 1, 3.1},
        {14, 100, 1, 2, 212},
        {14, 32, 2, 0, 273.15},
        {14, 0, 0, 1, -273.15},
        {14, 5, 0, 5, 5},
        {10, 1, 13, 0, 0.508}, // ft/min to cm/s
        {10, 2.54, 0, 8, 1},   // cm/s to in/s
        {13, 7, 0, 1, 7},      // the two stress units share a size
        {2, 180, 0, 1, 3.141592653589793},
    };
    for (const Case &c : cases)
        EXPECT_NEAR(Convert(c.code, c.value, c.from, c.to), c.expected, 1e-6)
            << c.code << ": " << c.value << " from " << c.from << " to " << c.to;
}

TEST(StandardConverters, RegistryAndIndices) {
    for (int code : {0, 1, 11, 21, -3, 24})
        EXPECT_FALSE(zyl::units::GetConverter(code)) << code;
    const auto four = zyl::units::GetConverter(4);
    const auto six = zyl::units::GetConverter(6);
    ASSERT_TRUE(four && six);
    EXPECT_NE(four, six);
    EXPECT_EQ(four->Convert(1, 4, 0), 16018.0);
    EXPECT_EQ(zyl::units::GetConverter(8), zyl::units::StandardConverters::Instance()->Get(8));

    // Equal indices leave the value untouched, even one the quantity lacks.
    for (int code = 2; code <= 23; ++code) {
        if (const auto converter = zyl::units::GetConverter(code)) {
            EXPECT_EQ(converter->Convert(1.25, 40, 40), 1.25) << code;
        }
    }
    EXPECT_EQ(Convert(12, 9.5, 0, 0), 9.5);

    // An index beyond the table is reported, never read.
    const auto length = zyl::units::GetConverter(8);
    EXPECT_THROW(length->Convert(1.0, 3, 13), std::out_of_range);
    EXPECT_THROW(length->DoConvert(1.0, 12, 0), std::out_of_range);
    EXPECT_THROW(length->Convert(1.0, -1, 3), std::out_of_range);
    EXPECT_EQ(length->DoConvert(2.0, 11, 11), 2.0);
}
