#include "Shared1/latlon/LaTempCoordSys.h"

#include "Shared1/latlon/LaICoordSys.h"
#include "Shared1/latlon/LaLatlon.h"
#include "Shared1/latlon/LaProjectionFiles.h"

#include <gtest/gtest.h>

TEST(LaTempCoordSys, TheObjectsSystemIsCurrentWhileItLivesAndNobodyIsTold) {
    const zyl::LaCoordinateSystem before(zyl::LaLatlon::CurrentCoordSys());
    ASSERT_FALSE(before == zyl::csUTM());
    int told = 0;
    auto connection = LaGetLatlon().ConnectCurrentChanged([&told] { ++told; });
    struct Holder : zyl::LaICoordSys {};
    auto holder = std::make_shared<Holder>();
    holder->ChangeCoordSys(zyl::csUTM());
    {
        zyl::LaTempCoordSys working(holder);
        EXPECT_TRUE(zyl::LaLatlon::CurrentCoordSys() == zyl::csUTM());
        // One without a system leaves the current one.
        zyl::LaTempCoordSys none(nullptr);
        EXPECT_TRUE(zyl::LaLatlon::CurrentCoordSys() == zyl::csUTM());
    }
    EXPECT_TRUE(zyl::LaLatlon::CurrentCoordSys() == before);
    EXPECT_EQ(0, told);
    connection.disconnect();
}
