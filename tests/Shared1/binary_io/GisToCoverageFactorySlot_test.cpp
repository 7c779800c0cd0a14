#include "Shared1/binary_io/GisToCoverageFactorySlot.h"

#include "source/GisToCoverage/EGisToCoverageFactory.h"

#include <gtest/gtest.h>

TEST(GisToCoverageFactorySlot, EmptyUntilSetThenSharesTheFactory) {
    EXPECT_FALSE(zyl::GetGisToCoverageFactory());

    auto first = std::make_shared<zyl::EGisToCoverageFactory>();
    zyl::SetGisToCoverageFactory(first);
    EXPECT_EQ(zyl::GetGisToCoverageFactory(), first);
    EXPECT_EQ(first.use_count(), 2);

    auto second = std::make_shared<zyl::EGisToCoverageFactory>();
    zyl::SetGisToCoverageFactory(second);
    EXPECT_EQ(zyl::GetGisToCoverageFactory(), second);
    EXPECT_EQ(first.use_count(), 1); // the earlier one is released

    zyl::SetGisToCoverageFactory(nullptr);
    EXPECT_FALSE(zyl::GetGisToCoverageFactory());
}
