#include "shared/contours/cnFormatContourValue.h"

#include "shared/contours/cnContourOptions.h"

#include <gtest/gtest.h>

TEST(ContourValueText, DecimalsFollowTheSpreadOfTheLevels) {
    cnContourOptions &options = *cnGetCurrentContourOptions();
    const cnContourOptions saved = options;
    struct Case {
        double first, last, value;
        const char *text;
    };
    for (const Case c : {Case{0, 250, 1234.4, "1234"}, Case{0, 50, 12.34, "12.3"},
                         Case{0, 5, 1.5, "1.50"}, Case{0, 0.5, 0.25, "0.250"},
                         Case{0, 0.05, 0.025, "0.0250"}, Case{0, 2000000, 1234.4, "1e+003"},
                         Case{0, 1e-6, 5e-7, "5.00000000e-007"}, Case{3, 3, 3, "3.00e+000"}}) {
        options.values = {c.first, c.last};
        EXPECT_EQ(cnFormatContourValue(c.value), c.text) << c.last - c.first;
    }
    options.values = {0, 250};
    options.contourlabelopts.LBSPrecise = true;
    options.contourlabelopts.LBDigits = 3;
    EXPECT_EQ(cnFormatContourValue(12.5), "12.500");
    options.contourlabelopts.labelatt.u.text.scientific = true;
    EXPECT_EQ(cnFormatContourValue(12.5), "1.250e+001");
    options = saved;
}
