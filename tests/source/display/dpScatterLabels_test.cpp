#include "source/display/dpScatterLabels.h"

#include <gtest/gtest.h>

TEST(ScatterLabels, ValuesShowFourSignificantDigits) {
    struct Case {
        double value;
        const char *text;
    };
    for (const Case c : {Case{1234.5678, "1235"}, Case{0.00001, "1e-05"}, Case{100000, "1e+05"},
                         Case{-2.5, "-2.5"}})
        EXPECT_EQ(dpScatterValueText(c.value), c.text) << c.value;
    EXPECT_EQ(dpScatterIdText(-12), "-12");
}

TEST(ScatterLabels, IdSitsAboveTheRowAndValueBelow) {
    const Pt2d id = dpScatterIdOrigin(Pt2i(40, 100), 4);
    const Pt2d value = dpScatterValueOrigin(Pt2i(40, 100), 15);
    EXPECT_EQ(id, Pt2d(48, 96));
    EXPECT_EQ(value, Pt2d(48, 115));
}
