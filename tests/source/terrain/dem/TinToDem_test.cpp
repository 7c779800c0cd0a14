#include "source/terrain/dem/TinToDem.h"

#include "source/scatter/inInterpolation.h"
#include "source/terrain/dem/DemList.h"
#include "source/terrain/dem/demrecord.h"
#include "source/terrain/tin/tinrecord.h"
#include "source/terrain/tin/vrTriangulate.h"
#include "support/CapturedMessages.h"
#include "support/TinFixtures.h"

#include <gdal_alg.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

using zyl::dem::demrecord;

namespace {

class TinToDem : public ::testing::Test {
  protected:
    void SetUp() override {
        tin = tnNewTin(tnTinList(), false, nullptr);
        tnSetActiveTin(tin, tnTinList());
    }
    void TearDown() override {
        if (tnGetActiveTin())
            yvd_test::ExpectTinInvariants(*tnGetActiveTin());
        tnDeleteAllTins(tnTinList());
        zyl::dem::DeleteAllDems();
        inSettings() = {};
    }
    // The 4 x 4 lattice (0..3, 0..3) on z = 10 x + y without the two
    // triangles of its middle cell.
    void LatticeWithHole() {
        std::vector<Pt3d> points;
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j)
                points.emplace_back(i, j, 10.0 * i + j);
        const auto made = yvd_test::AddTinVertices(*tin, points);
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                if (i == 1 && j == 1)
                    continue;
                const int a = 4 * i + j, b = a + 1, c = a + 5, d = a + 4;
                yvd_test::AddTinTriangles(*tin, made, {{a, b, c}, {a, c, d}});
            }
        vrCopyElevationsToActiveValues(tin->vertices);
    }

    yvd_test::CapturedMessages messages{false};
    tinrecord *tin = nullptr;
};

TEST_F(TinToDem, DefaultsTakeAWholeCellOfAThreeHundredthOfTheWidth) {
    struct Case {
        double width;
        double cell;
        int columns;
        int rows;
    };
    for (const Case c :
         {Case{3000, 10, 301, 101}, Case{250, 1, 251, 1001}, Case{3456, 11, 315, 92}}) {
        SCOPED_TRACE(c.width);
        yvd_test::AddTinVertices(*tin, {{100, 50, 0}, {100 + c.width, 50, 0}, {100, 1050, 0}});
        const TinToDemGeometry geometry = dmTinToDemDefaults(*tin);
        EXPECT_EQ(geometry.cellWidth, c.cell);
        EXPECT_EQ(geometry.cellHeight, c.cell);
        EXPECT_EQ(geometry.cornerX, 100 - c.cell / 2);
        EXPECT_EQ(geometry.cornerY, 50 - c.cell / 2);
        EXPECT_EQ(geometry.columns, c.columns);
        EXPECT_EQ(geometry.rows, c.rows);
        EXPECT_EQ(geometry.tinXMax, 100 + c.width);
        EXPECT_EQ(geometry.method, kTinToDemLinear);
        yvd_test::ClearTin(*tin);
    }
}

TEST_F(TinToDem, CountsAndSizesFollowEachOther) {
    EXPECT_EQ(dmTinToDemCount(2995, -5, 10), 301);
    EXPECT_EQ(dmTinToDemCount(2983, -5, 10), 300);
    EXPECT_DOUBLE_EQ(dmTinToDemSize(3000, -5, 301), 3005 / 299.5);
}

TEST_F(TinToDem, GeometriesThatMakeNoRasterAreRefused) {
    const double infinity = std::numeric_limits<double>::infinity();
    struct Case {
        int columns, rows;
        double width, height;
        bool refused;
    };
    for (const Case c : {Case{2, 2, 1, 1, false}, Case{1, 5, 1, 1, true}, Case{5, 0, 1, 1, true},
                         Case{5, 5, 0, 1, true}, Case{5, 5, 1, -2, true},
                         Case{5, 5, infinity, 1, true}, Case{5, 5, 1, std::nan(""), true}}) {
        TinToDemGeometry geometry;
        geometry.columns = c.columns;
        geometry.rows = c.rows;
        geometry.cellWidth = c.width;
        geometry.cellHeight = c.height;
        EXPECT_EQ(dmTinToDemGeometryError(geometry) != nullptr, c.refused)
            << c.columns << " x " << c.rows << ", " << c.width << " by " << c.height;
    }
}

TEST_F(TinToDem, LinearCellsHoldThePlaneInsideAndNoDataOutsideAndInTheHole) {
    LatticeWithHole();
    // Cell centres at -0.5, 0, 0.5, ..., 3.5 in both directions.
    ASSERT_TRUE(dmConvertTinToDem(-0.75, -0.75, 0.5, 0.5, 9, 9, kTinToDemLinear));
    const auto dem = zyl::dem::GetActiveDem();
    ASSERT_TRUE(dem);
    EXPECT_EQ(dem->GetName(), "DEM (From TIN)");
    EXPECT_DOUBLE_EQ(dem->GetXMin(), -0.5);
    EXPECT_DOUBLE_EQ(dem->GetYMax(), 3.5);
    for (int c = 0; c < 9; ++c)
        for (int r = 0; r < 9; ++r) {
            const double x = -0.5 + 0.5 * c, y = -0.5 + 0.5 * r;
            const bool inside = x >= 0 && x <= 3 && y >= 0 && y <= 3;
            const bool inHole = x > 1 && x < 2 && y > 1 && y < 2;
            const auto &cell = dem->cells[c][r];
            ASSERT_EQ(cell.IsActive(), inside && !inHole) << x << ", " << y;
            if (cell.IsActive()) {
                EXPECT_NEAR(cell.elevation, 10 * x + y, 1e-5) << x << ", " << y;
            }
        }
    // Answered No: the TIN stays.
    EXPECT_EQ(messages.asked.back(), "Delete existing TIN data?");
    EXPECT_EQ(tnGetActiveTin(), tin);
}

TEST_F(TinToDem, YesDeletesTheTinAndNoActiveTinOrNoRasterIsRefused) {
    LatticeWithHole();
    {
        yvd_test::CapturedMessages yes(true);
        ASSERT_TRUE(dmConvertTinToDem(-0.5, -0.5, 1, 1, 4, 4, kTinToDemLinear));
    }
    EXPECT_EQ(tnGetActiveTin(), nullptr);
    EXPECT_EQ(zyl::dem::DemCount(), 1u);
    EXPECT_FALSE(dmConvertTinToDem(-0.5, -0.5, 1, 1, 4, 4, kTinToDemLinear));
    EXPECT_EQ(messages.Texts().back(), "An active TIN must exist to execute this command");
    tin = tnNewTin(tnTinList(), false, nullptr);
    tnSetActiveTin(tin, tnTinList());
    LatticeWithHole();
    EXPECT_FALSE(dmConvertTinToDem(-0.5, -0.5, 1, -1, 4, 4, kTinToDemLinear));
    EXPECT_EQ(messages.Texts().back(), "The cell width and height must be positive numbers.");
    EXPECT_EQ(zyl::dem::DemCount(), 1u);
}

TEST_F(TinToDem, InverseDistanceCellsTakeTheVertexValuesAtVertices) {
    LatticeWithHole();
    ASSERT_TRUE(dmConvertTinToDem(-0.5, -0.5, 1, 1, 5, 5, kTinToDemIdw));
    const auto dem = zyl::dem::GetActiveDem();
    for (int c = 0; c < 5; ++c)
        for (int r = 0; r < 5; ++r) {
            const auto &cell = dem->cells[c][r];
            ASSERT_EQ(cell.IsActive(), c < 4 && r < 4);
            if (cell.IsActive()) {
                EXPECT_NEAR(cell.elevation, 10.0 * c + r, 1e-4);
            }
        }
}

// Inside the triangulated area the linear cells are the Delaunay
// triangulation's planes, which GDAL's linear gridding also samples.
TEST_F(TinToDem, LinearCellsAgreeWithGdalsLinearGridding) {
    std::mt19937 random(11);
    std::uniform_real_distribution<double> coordinate(0, 100);
    std::vector<Pt3d> points;
    std::vector<double> xs, ys, zs;
    for (int k = 0; k < 300; ++k) {
        const double x = coordinate(random), y = coordinate(random);
        const double z = std::sin(x / 9) * 20 + std::cos(y / 7) * 15;
        points.emplace_back(x, y, z);
        xs.push_back(x);
        ys.push_back(y);
        zs.push_back(z);
    }
    yvd_test::AddTinVertices(*tin, points);
    ASSERT_TRUE(tnRetriangulate(tin, false));
    const int side = 80;
    const double cell = 1.25;
    ASSERT_TRUE(dmConvertTinToDem(0, 0, cell, cell, side, side, kTinToDemLinear));
    const auto dem = zyl::dem::GetActiveDem();

    GDALGridLinearOptions options{};
    options.nSizeOfStructure = sizeof(options);
    options.dfRadius = 0;
    options.dfNoDataValue = -9999;
    std::vector<double> expected(static_cast<std::size_t>(side * side));
    // GDAL's nodes are the centres of the cells spanning the bounds.
    ASSERT_EQ(GDALGridCreate(GGA_Linear, &options, static_cast<GUInt32>(xs.size()), xs.data(),
                             ys.data(), zs.data(), 0, side * cell, 0, side * cell, side, side,
                             GDT_Float64, expected.data(), nullptr, nullptr),
              CE_None);
    int compared = 0;
    for (int c = 0; c < side; ++c)
        for (int r = 0; r < side; ++r) {
            const auto &ours = dem->cells[c][r];
            if (!ours.IsActive())
                continue;
            const double theirs = expected[static_cast<std::size_t>(r * side + c)];
            ASSERT_NE(theirs, -9999) << "GDAL has no value at cell " << c << ", " << r;
            EXPECT_NEAR(ours.elevation, theirs, 1e-4) << c << ", " << r;
            ++compared;
        }
    EXPECT_GT(compared, side * side / 2);
}

} // namespace
