#include "zylng/matrices/matrices.h"

#include "zylng/misc/ZyLog.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

void ExpectProductIsIdentity(const double a_a[4][4], const double a_b[4][4]) {
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            double sum = 0.0;
            for (int k = 0; k < 4; ++k)
                sum += a_a[i][k] * a_b[k][j];
            EXPECT_NEAR(sum, i == j ? 1.0 : 0.0, 1e-12) << i << "," << j;
        }
}

} // namespace

TEST(mxInvert4x4, InvertsPermutationsAndGeneralMatrices) {
    const double perm[4][4] = {{0, 1, 0, 0}, {0, 0, 0, 1}, {1, 0, 0, 0}, {0, 0, 1, 0}};
    double out[4][4];
    ASSERT_EQ(0, zyl::mxInvert4x4(perm, out));
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            EXPECT_EQ(perm[j][i], out[i][j]);
    const double general[4][4] = {{0, 2, -1, 3}, {4, 1, 0, 2}, {1, -3, 5, 0}, {2, 2, 2, 7}};
    ASSERT_EQ(0, zyl::mxInvert4x4(general, out));
    ExpectProductIsIdentity(general, out);
}

TEST(mxInvert4x4, SingularMatricesLeaveTheOutputAndLog) {
    const double zeroRow[4][4] = {{1, 2, 3, 4}, {0, 0, 0, 0}, {1, 0, 1, 0}, {2, 1, 0, 1}};
    const double equalRows[4][4] = {{2, 0, 1, 0}, {2, 0, 1, 0}, {0, 1, 0, 0}, {0, 0, 0, 1}};
    for (const auto *matrix : {&zeroRow, &equalRows}) {
        double out[4][4];
        for (auto &row : out)
            for (double &v : row)
                v = 7.0;
        const int errorsBefore = zyl::ZyLog::Instance().ErrCount();
        EXPECT_EQ(1, zyl::mxInvert4x4(*matrix, out));
        EXPECT_EQ(errorsBefore + 1, zyl::ZyLog::Instance().ErrCount());
        for (auto &row : out)
            for (double v : row)
                EXPECT_EQ(7.0, v);
    }
}

TEST(mxLuDecomp3, SolvesWithARowExchangeForAZeroFirstPivot) {
    double a[3][3] = {{0, 2, 1}, {1, 1, 1}, {2, 1, 3}};
    const double x[3] = {1, -2, 3};
    double b[3];
    for (int i = 0; i < 3; ++i)
        b[i] = a[i][0] * x[0] + a[i][1] * x[1] + a[i][2] * x[2];
    int perm[3];
    double sign = 0;
    ASSERT_TRUE(mxLuDecomp3(a, perm, &sign));
    EXPECT_NE(0, perm[0]);
    mxLuBackSub3(a, perm, b);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(x[i], b[i], 1e-12);
    double once[3][3] = {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}};
    ASSERT_TRUE(mxLuDecomp3(once, perm, &sign));
    EXPECT_EQ(-1.0, sign);
}

TEST(mxLuDecomp3, AZeroRowFailsWithoutTouchingTheMatrix) {
    double a[3][3] = {{1, 2, 3}, {0, 0, 0}, {4, 5, 6}};
    double copy[3][3];
    std::memcpy(copy, a, sizeof a);
    int perm[3];
    double sign = 0;
    EXPECT_FALSE(mxLuDecomp3(a, perm, &sign));
    EXPECT_EQ(0, std::memcmp(copy, a, sizeof a));
}

TEST(mxSolveSymBand, SolvesAFullSymmetricSystemAndReportsZeroPivots) {
    // Full 5x5 symmetric positive definite: tridiagonal-dominant with couplings.
    double full[5][5];
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j)
            full[i][j] = i == j ? 10.0 + i : 1.0 / (1 + i + j);
    const double x[5] = {1, -1, 2, 0.5, -3};
    double band[5][5] = {};
    double *rows[5];
    double b[5];
    for (int i = 0; i < 5; ++i) {
        rows[i] = band[i];
        for (int j = i; j < 5; ++j)
            band[i][j - i] = full[i][j];
        b[i] = 0;
        for (int j = 0; j < 5; ++j)
            b[i] += full[i][j] * x[j];
    }
    double solution[5];
    ASSERT_TRUE(mxSolveSymBand(rows, solution, b, 5, 5));
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(x[i], solution[i], 1e-12);

    for (int i = 0; i < 5; ++i) {
        for (int j = i; j < 5; ++j)
            band[i][j - i] = full[i][j];
        b[i] = 0;
    }
    ASSERT_TRUE(mxSolveSymBand(rows, solution, b, 5, 5));
    for (double v : solution)
        EXPECT_EQ(0.0, v);

    for (int i = 0; i < 5; ++i)
        for (int j = i; j < 5; ++j)
            band[i][j - i] = full[i][j];
    band[0][0] = 0.0;
    EXPECT_FALSE(mxSolveSymBand(rows, solution, b, 5, 5));
}

TEST(mxRotationXYZ, RotatesAboutZAndComposesXThenYThenZ) {
    double m[4][4];
    zyl::mxRotationXYZ(0, 0, 90, m);
    Pt3d p(1, 0, 0);
    zyl::mxApplyTransform(p, m);
    EXPECT_NEAR(0.0, p.x, 1e-15);
    EXPECT_NEAR(1.0, p.y, 1e-15);
    EXPECT_NEAR(0.0, p.z, 1e-15);
    // The product Rx * Ry * Rz of single-axis rotations.
    double rx[4][4], ry[4][4], rz[4][4], product[4][4];
    zyl::mxRotationXYZ(30, 0, 0, rx);
    zyl::mxRotationXYZ(0, -50, 0, ry);
    zyl::mxRotationXYZ(0, 0, 70, rz);
    zyl::mxMultiply4x4(product, rx, ry);
    zyl::mxMultiply4x4(product, product, rz);
    zyl::mxRotationXYZ(30, -50, 70, m);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_NEAR(product[r][c], m[r][c], 1e-15) << r << "," << c;
    EXPECT_NEAR(0.5, rx[2][1], 1e-15); // sin 30 below the diagonal: counter-clockwise
}

TEST(mxMultiply4x4, GivesTheSameProductWhenTheOutputIsAnOperand) {
    const double a[4][4] = {{1, 2, 0, 4}, {0, 1, 3, 0}, {2, 0, 1, 1}, {0, 0, 0, 1}};
    const double b[4][4] = {{0, 1, 0, 2}, {1, 0, 0, 3}, {0, 0, 1, 4}, {0, 0, 0, 1}};
    double separate[4][4], aliased[4][4], aliasedRight[4][4];
    zyl::mxMultiply4x4(separate, a, b);
    std::memcpy(aliased, a, sizeof(a));
    zyl::mxMultiply4x4(aliased, aliased, b);
    std::memcpy(aliasedRight, b, sizeof(b));
    zyl::mxMultiply4x4(aliasedRight, a, aliasedRight);
    EXPECT_EQ(0, std::memcmp(separate, aliased, sizeof(separate)));
    EXPECT_EQ(0, std::memcmp(separate, aliasedRight, sizeof(separate)));
    EXPECT_EQ(1 * 2 + 2 * 3 + 0 * 4 + 4 * 1, separate[0][3]);
}

TEST(mxApplyTransform, TheIdentityLeavesAPointAndTranslationMovesIt) {
    double m[4][4];
    zyl::mxSetIdentity4x4(m);
    Pt3d p(3.5, -2, 7);
    zyl::mxApplyTransform(p, m);
    EXPECT_EQ(Pt3d(3.5, -2, 7), p);
    m[0][3] = 10;
    m[2][3] = -1;
    m[3][0] = 99; // row 3 plays no part
    zyl::mxApplyTransform(p, m);
    EXPECT_EQ(Pt3d(13.5, -2, 6), p);
}
