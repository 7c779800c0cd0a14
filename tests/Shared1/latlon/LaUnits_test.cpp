#include "Shared1/latlon/LaUnits.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(LaUnits, FactorTableForLocalCodesAndOneForTheRest) {
    const int16_t codes[] = {1, 2, 5, 11, 15};
    const double table[5][5] = {
        {1, 0.3048006096012, 1.000002000003937, 12, 30.48006096012},
        {3.28083333333354, 1, 3.280839895013123, 39.370000000002484, 100},
        {0.9999980000000631, 0.3048, 1, 11.999976000000757, 30.48},
        {0.08333333333333333, 0.025400050800099997, 0.08333350000032808, 1, 2.54000508001},
        {0.0328083333333354, 0.01, 0.03280839895013123, 0.3937000000000248, 1}};
    for (int16_t from = -1; from <= 26; ++from)
        for (int16_t to = -1; to <= 26; ++to) {
            double factor = -5;
            bool known = LaUntfz(from, to, &factor);
            int row = -1, column = -1;
            for (int i = 0; i < 5; ++i) {
                if (codes[i] == from)
                    row = i;
                if (codes[i] == to)
                    column = i;
            }
            if (row < 0 || column < 0) {
                EXPECT_FALSE(known) << from << " " << to;
                EXPECT_EQ(1, factor);
            } else {
                EXPECT_TRUE(known);
                double expected = table[row][column];
                EXPECT_LE(std::fabs(factor - expected), std::fabs(expected) * 1.2e-7)
                    << from << " " << to;
            }
        }
    double factor = 0;
    ASSERT_TRUE(LaUntfz(2, 2, &factor));
    EXPECT_EQ(1.0, factor);
    EXPECT_FALSE(LaUntfz(1, 2, nullptr));
}

TEST(LaUnits, NamesAbbreviationsAndListCodes) {
    GmProjection record;
    record.mUnit = 5;
    EXPECT_EQ("(ft)", zyl::LaUnitAbbreviation(record));
    record.mUnit = 2;
    EXPECT_EQ("(m)", zyl::LaUnitAbbreviation(record));
    record.mUnit = 99;
    EXPECT_EQ("(m)", zyl::LaUnitAbbreviation(record));
    record.mUnit = 11;
    EXPECT_EQ("(in)", zyl::LaUnitAbbreviation(record));

    EXPECT_EQ("Feet (U.S. Survey)", zyl::LaUnitName(1));
    EXPECT_EQ("Centimeters", zyl::LaUnitName(15));
    EXPECT_EQ("NOT DEFINED", zyl::LaUnitName(4));

    const int16_t listed[] = {1, 5, 2, 11, 15};
    for (int index = 0; index < 5; ++index) {
        EXPECT_EQ(listed[index], zyl::LaSettingsUnitCode(index));
        EXPECT_EQ(index, zyl::LaSettingsUnitIndex(listed[index]));
    }
    EXPECT_EQ(-1, zyl::LaSettingsUnitCode(5));
    EXPECT_EQ(-1, zyl::LaSettingsUnitIndex(4));

    const int oldCodes[][2] = {{0, 1}, {1, 5}, {2, 2}, {3, 0}, {4, 4}, {5, 3},
                               {6, 6}, {7, 7}, {8, 8}, {9, 2}, {-3, 2}};
    for (const auto &[old, sdk] : oldCodes)
        EXPECT_EQ(sdk, zyl::LaSdkUnitOfOld(old)) << old;

    for (int16_t code : {1, 2, 4, 5, 11, 15})
        EXPECT_EQ(code, zyl::LaGlobalUnitCode(code));
    for (int16_t code : {-1, 0, 3, 7, 16})
        EXPECT_EQ(-1, zyl::LaGlobalUnitCode(code));

    double value = 10;
    zyl::LaScaleByUnits(1, 2, value);
    EXPECT_DOUBLE_EQ(3.048006096012, value);
    zyl::LaScaleByUnits(4, 2, value);
    EXPECT_DOUBLE_EQ(3.048006096012, value);
}

TEST(LaUnits, ModelDataFileUnitIndex) {
    const int codes[] = {1, 5, 2, 11, 15};
    for (int index = 0; index < 5; ++index) {
        EXPECT_EQ(zyl::LaIndexFromUnits(codes[index]), index);
        EXPECT_EQ(zyl::LaUnitsFromIndex(index), codes[index]);
    }
    for (int other : {-1, 0, 3, 4, 16, 25})
        EXPECT_EQ(zyl::LaIndexFromUnits(other), -1) << other;
    for (int other : {-1, 26, -7})
        EXPECT_EQ(zyl::LaUnitsFromIndex(other), -1) << other;
    double length = 10;
    zyl::laConvertLength(1, 2, &length);
    EXPECT_DOUBLE_EQ(length, 3.048006096012);
    zyl::laConvertLength(2, 8, &length);
    EXPECT_DOUBLE_EQ(length, 3.048006096012);
}
