#include "source/terrain/grid2d/fdCellFans.h"

#include "shared/contours/cnContourOptions.h"
#include "source/display/dp2DGridDisplayAttributes.h"

#include "GridFixtures.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Puts back the current contour options and the cell style a test changed.
struct FanSettingsGuard {
    cnContourOptions saved = *cnGetCurrentContourOptions();
    int style = g_2Dgridblockstyle;
    ~FanSettingsGuard() {
        *cnGetCurrentContourOptions() = saved;
        g_2Dgridblockstyle = style;
    }
};

void SplitFillAt(double low, double high) {
    cnContourOptions &options = *cnGetCurrentContourOptions();
    options.rangemode = 1;
    options.specifyrange = true;
    options.rangemin = low;
    options.rangemax = high;
}

// Cell values rising with x across 3 x 3 cells of 2 by 1.
std::vector<float> ColumnRamp() { return {1, 3, 5, 1, 3, 5, 1, 3, 5}; }

double PlanArea(int count, const std::array<double, 4> *points) {
    double twice = 0;
    for (int k = 0; k < count; ++k) {
        const auto &a = points[k];
        const auto &b = points[(k + 1) % count];
        twice += a[0] * b[1] - b[0] * a[1];
    }
    return std::fabs(twice) / 2;
}

// The plan area of what the cell draws, and the number of polygons.
double DrawnArea(const fdgridframe &frame, int cell, int &polygons) {
    double area = 0;
    polygons = 0;
    fdForEachCellPoly(&frame, cell,
                      [&](int count, const std::array<double, 4> *points, const Pt3d *, int, int) {
                          area += PlanArea(count, points);
                          ++polygons;
                      });
    return area;
}

TEST(fdCellFans, EveryActiveCellIsCutIntoEightTrianglesOfTheLattice) {
    FanSettingsGuard guard;
    std::vector<unsigned char> flags(9, 1);
    flags[4] = 0;
    yvd_test::BoundGridFrame bound(3, 3, ColumnRamp(), flags);
    fdgridframe &frame = bound.frame;
    ASSERT_TRUE(fdPrepareCellFans(&frame));
    EXPECT_FALSE(frame.needsRebuild);
    EXPECT_EQ(frame.builtBlockStyle, 0);

    const fdcellpolyset first = fdGetCellPolys(&frame, 0);
    ASSERT_TRUE(first.built);
    ASSERT_EQ(first.fan.size(), 8u);
    // (C, NW, W): the centre (1, 1), the corner (0, 0), the edge (1, 0).
    const drawpolyrecord &nw = *first.fan[0];
    for (const auto &[v, r, c] : {std::array{0, 1, 1}, {1, 0, 0}, {2, 1, 0}}) {
        const Pt3d at = fdLatticeLocation(&frame, r, c);
        EXPECT_EQ(nw.points[v],
                  (std::array<double, 4>{at.x, at.y, at.z, fdLatticeValue(&frame, r, c)}));
        EXPECT_EQ(nw.normals[v], frame.normals[r * frame.latticeCols + c]);
    }
    EXPECT_EQ(nw.drawCode, 2);
    EXPECT_EQ(nw.colourCode, 1);
    // The inactive middle cell has no fan; the others cover their cells.
    EXPECT_FALSE(fdGetCellPolys(&frame, 4).built);
    int polygons = 0;
    EXPECT_EQ(DrawnArea(frame, 4, polygons), 0);
    EXPECT_NEAR(DrawnArea(frame, 8, polygons), 2.0, 1e-12);
    EXPECT_EQ(polygons, 8);
}

TEST(fdCellFans, ARangeSplitMovesThePartsBeyondItIntoTheirLists) {
    FanSettingsGuard guard;
    yvd_test::BoundGridFrame bound(3, 3, ColumnRamp());
    fdgridframe &frame = bound.frame;
    // Every value of the left column's cells lies above 0.5.
    SplitFillAt(-10, 0.5);
    fdBuildCellFan(&frame, 1, 1);
    fdcellpolyset set = fdGetCellPolys(&frame, 0);
    ASSERT_EQ(set.fan.size(), 8u);
    for (const auto &polygon : set.fan)
        EXPECT_TRUE(polygon->points.empty());
    EXPECT_EQ(set.aboveRange.size(), 8u);
    EXPECT_TRUE(set.belowRange.empty());
    int polygons = 0;
    EXPECT_NEAR(DrawnArea(frame, 0, polygons), 2.0, 1e-12);
    EXPECT_EQ(polygons, 8);

    // A range through the middle cell cuts it on both sides; nothing of
    // the cell is lost.
    SplitFillAt(2.5, 3.5);
    fdBuildCellFan(&frame, 3, 3);
    set = fdGetCellPolys(&frame, 4);
    EXPECT_FALSE(set.aboveRange.empty());
    EXPECT_FALSE(set.belowRange.empty());
    for (const auto &polygon : set.aboveRange)
        EXPECT_GE(polygon->minValue, 3.5 - 1e-6);
    for (const auto &polygon : set.belowRange)
        EXPECT_LE(polygon->maxValue, 2.5 + 1e-6);
    EXPECT_NEAR(DrawnArea(frame, 4, polygons), 2.0, 1e-12);

    // Once the cell's values lie inside the range, its rebuilt fan is whole.
    fdSetCellValue(&frame, 3.0, 2, 2);
    SplitFillAt(-10, 10);
    fdUpdateDirtyLattice(&frame);
    set = fdGetCellPolys(&frame, 4);
    EXPECT_TRUE(set.aboveRange.empty());
    EXPECT_TRUE(set.belowRange.empty());
}

TEST(fdCellFans, BlockedStyleDrawsEveryCellFlatAtItsCentre) {
    FanSettingsGuard guard;
    yvd_test::BoundGridFrame bound(3, 3, ColumnRamp());
    fdgridframe &frame = bound.frame;
    g_2Dgridblockstyle = 1;
    ASSERT_TRUE(fdPrepareCellFans(&frame));
    EXPECT_EQ(frame.builtBlockStyle, 1);
    for (int cell = 0; cell < 9; ++cell) {
        const double centre = fdLatticeLocation(&frame, 2 * (cell / 3) + 1, 2 * (cell % 3) + 1).z;
        int vertices = 0;
        fdForEachCellPoly(
            &frame, cell,
            [&](int count, const std::array<double, 4> *points, const Pt3d *normals, int, int) {
                for (int v = 0; v < count; ++v, ++vertices) {
                    EXPECT_EQ(points[v][2], centre);
                    EXPECT_EQ(normals[v], Pt3d(0, 0, 1));
                }
            });
        EXPECT_EQ(vertices, 24);
    }
    // The smoothed style keeps the lattice's own elevations.
    g_2Dgridblockstyle = 0;
    frame.needsRebuild = true;
    ASSERT_TRUE(fdPrepareCellFans(&frame));
    const double corner = fdGetCellPolys(&frame, 1).fan[0]->points[1][2];
    EXPECT_EQ(corner, fdLatticeLocation(&frame, 0, 2).z);
    EXPECT_NE(corner, fdLatticeLocation(&frame, 1, 3).z);
}

TEST(fdCellFans, AFrameWithoutValuesBuildsNothing) {
    fdgridframe frame;
    EXPECT_FALSE(fdPrepareCellFans(&frame));
    EXPECT_FALSE(fdGetCellPolys(&frame, 0).built);
}

} // namespace
