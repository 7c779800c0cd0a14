#include "Shared1/mfc/spreadsheet/ColType.h"

#include <gtest/gtest.h>

namespace {

TEST(ColType, EachKindSetsItsNumberAndKeepsItsValues) {
    const zyl::ColTypeCBX noOptions(2, nullptr, true, false);
    EXPECT_EQ(noOptions.m_kind, zyl::COLTYPE_CBX);
    EXPECT_TRUE(noOptions.m_options.empty());
    std::vector<std::string> options{"a", "b"};
    const zyl::ColTypeCBX withOptions(2, &options, false, true);
    options.clear();
    EXPECT_EQ(withOptions.m_options, (std::vector<std::string>{"a", "b"})) << "the list is a copy";

    // Arguments come as precision, single precision, decimals.
    const zyl::ColTypeFLT real(3, 6, true, 2);
    EXPECT_EQ(real.m_precision, 6);
    EXPECT_TRUE(real.m_singlePrecision);
    EXPECT_EQ(real.m_decimals, 2);

    zyl::ColTypeFXY curve(4, nullptr, "1.5");
    EXPECT_FALSE(curve.IsIntegerValues());
    curve.SetIntegerValues();
    EXPECT_TRUE(curve.IsIntegerValues());
    EXPECT_EQ(curve.m_kind, zyl::COLTYPE_FXY);

    const zyl::ColTypeTIM time(1, "^", true, false);
    EXPECT_TRUE(time.m_format1.empty());
    EXPECT_EQ(zyl::ColType(0, zyl::COLTYPE_NONE).m_kind, -1);
    EXPECT_EQ(zyl::ColTypeTextAndButton(5, "x").m_kind, 14);
}

} // namespace
