#include "Shared1/util/Random15.h"
#include "shared/general/gen_numbers.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(gen_numbers, NormalCriticalValues) {
    EXPECT_NEAR(gnNormalZForConfidence(95), 1.95996, 1.2e-5);
    EXPECT_NEAR(gnNormalZForConfidence(99), 2.57583, 1.2e-5);
    EXPECT_EQ(gnNormalZForConfidence(0), 0.0);
    EXPECT_NEAR(gnNormalProbability(1, -1, 0, 1), 0.682689, 5e-7);
    EXPECT_NEAR(gnNormalProbability(12, 8, 10, 2), 0.682689, 5e-7);
    for (double z : {0.0, 0.1, 0.5, 1.0, 1.5, 2.0, 3.0, 5.0})
        EXPECT_NEAR(gnGammaP(0.5, z * z), std::erf(z), 1e-12) << z;
    double result = -1, gln = 0;
    gniGser(result, 2, -1, gln);
    EXPECT_EQ(result, 0.0);
    EXPECT_NEAR(gln, 0.0, 1e-12); // ln Γ(2)
    EXPECT_NEAR(gniGammln(5), std::log(24.0), 1e-10);
}

TEST(gen_numbers, BrentFindsRootsAndReportsFailure) {
    bool ok = false;
    EXPECT_NEAR(gnZBrent([](double x) { return x * x - 2; }, 0, 2, 1e-12, &ok), std::sqrt(2.0),
                1e-11);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(std::isnan(gnZBrent([](double x) { return x * x + 1; }, -1, 2, 1e-9, &ok)));
    EXPECT_FALSE(ok);
    // A sign change without a root: the step cannot shrink below the jump.
    EXPECT_NEAR(gnZBrent([](double x) { return x < 0.3 ? -1.0 : 1.0; }, 0, 1, 1e-9, &ok), 0.3,
                1e-8);
}

TEST(gen_numbers, RoundingTable) {
    struct Case {
        double value;
        int decimals;
        double rounded;
    };
    for (const Case &c : {Case{0.125, 2, 0.13}, Case{-0.125, 2, -0.13}, Case{1.005, 2, 1.0},
                          Case{-1.5, 0, -2.0}, Case{2.5, 0, 3.0}, Case{1234.5678, -2, 1200.0}}) {
        double value = c.value;
        EXPECT_EQ(gnRoundToDecimals(value, c.decimals), c.rounded) << c.value;
        EXPECT_EQ(value, c.rounded);
    }
}

TEST(gen_numbers, FindDescending) {
    const double table[] = {3, 2, 1, 0};
    for (const auto &[x, index] : {std::pair{1.0, 2}, {5.0, 0}, {-1.0, 3}, {2.5, 1}, {0.0, 3}})
        EXPECT_EQ(gnFindDescending(&x, table, 4), index) << x;
    const double x = 7;
    EXPECT_EQ(gnFindDescending(&x, table, 1), 0);
}

TEST(gen_numbers, RandomNumbersFromTheProgramsGenerator) {
    zyl::util::SeedRand15(1);
    // The classic series of seed 1.
    EXPECT_EQ(zyl::util::Rand15(), 41);
    EXPECT_EQ(zyl::util::Rand15(), 18467);
    EXPECT_EQ(zyl::util::Rand15(), 6334);

    zyl::util::SeedRand15(7);
    double sum = 0;
    bool ok = false;
    for (int i = 0; i < 2000; ++i) {
        const double value = gnRandomNormal(10, 2, 7, 12, &ok);
        ASSERT_TRUE(ok);
        ASSERT_GE(value, 7);
        ASSERT_LE(value, 12);
        sum += value;
    }
    EXPECT_NEAR(sum / 2000, 9.7, 0.3); // the upper bound cuts more of the tail
    zyl::util::SeedRand15(7);
    const double first = gnRandomNormal(10, 2, 7, 12);
    zyl::util::SeedRand15(7);
    EXPECT_EQ(gnRandomNormal(10, 2, 7, 12), first);

    EXPECT_TRUE(std::isnan(gnRandomNormal(0, 1, 5, 4, &ok)));
    EXPECT_FALSE(ok);
    EXPECT_TRUE(std::isnan(gnRandomNormal(0, 1, 50, 60, &ok))); // nothing lands there
    EXPECT_FALSE(ok);
    EXPECT_EQ(gnRandomNormal(3, 0, 3, 3, &ok), 3.0);
    EXPECT_TRUE(ok);

    for (int i = 0; i < 1000; ++i) {
        const int value = gnRandNonZero();
        ASSERT_GE(value, 1);
        ASSERT_LE(value, 32767);
    }
}
