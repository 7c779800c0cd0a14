#include "shared/feature/PolygonGeometry.h"

#include "Shared1/latlon/LaLatlon.h"
#include "shared/feature/ArcEditing.h"
#include "shared/feature/PolygonBuilding.h"
#include "support/FeatureCoverage.h"
#include "support/ProjectionRecords.h"

#include <gtest/gtest.h>

using yvd_test::FeatureCoverage;

namespace {

// A 100 x 100 square with a 60 x 60 hole centred in it, built.
struct SquareWithHole {
    SquareWithHole() {
        coverage.Arc({{0, 0, 0}, {0, 100, 0}, {100, 100, 0}, {100, 0, 0}, {0, 0, 0}});
        coverage.Arc({{20, 20, 0}, {20, 80, 0}, {80, 80, 0}, {80, 20, 0}, {20, 20, 0}});
        feBuildPolysFromSelectedArcs(true, coverage.get());
        ring = coverage.Polys().at(1);
        hole = coverage.Polys().at(2);
    }
    FeatureCoverage coverage;
    fpolyrec *ring;
    fpolyrec *hole;
};

int TestPoint(const fpolyrec *a_poly, const Pt3d &a_point) {
    return feIsPointInPoly(&a_point, a_poly, FE_PIP_LOAD | FE_PIP_TEST | FE_PIP_RELEASE);
}

} // namespace

TEST(PolygonGeometry, LoopPointCountsAgree) {
    FeatureCoverage coverage;
    coverage.Arc({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0.5, 0}, {1, 0, 0}, {0, 0, 0}});
    farcrec *first = coverage.Arc({{5, 0, 0}, {5, 1, 0}, {6, 1, 0}});
    farcrec *second = coverage.Arc({{6, 1, 0}, {6, 0.5, 0}, {6, 0, 0}, {5, 0, 0}});
    feMergeNodes(second->node[0], first->node[1], {});
    feMergeNodes(second->node[1], first->node[0], {});
    feBuildPolysFromSelectedArcs(true, coverage.get());
    const std::vector<fpolyrec *> polys = coverage.Polys();
    ASSERT_EQ(3u, polys.size());
    for (const fpolyrec *poly : {polys[1], polys[2]}) {
        EXPECT_EQ(5, poly->NumLoopPointsOutside());
        EXPECT_EQ(5, poly->NumPointsOutside());
        PolygonLoops records;
        poly->GetLoopPointRecords(records);
        ASSERT_EQ(5u, records.outer.records.size());
        PolygonLoops locations;
        poly->GetLoopPoints(locations, true);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(records.outer.records[i]->location, locations.outer.locations[i]);
    }
    Pt3d low, high;
    ASSERT_TRUE(polys[2]->GetExtents(low, high));
    EXPECT_EQ(Pt3d(5, 0, 0), low);
    EXPECT_EQ(Pt3d(6, 1, 0), high);
    fpolyrec bare(nullptr);
    EXPECT_FALSE(bare.GetExtents(low, high));
    EXPECT_EQ(0, bare.GetOuterPointCount());
}

TEST(PolygonGeometry, PointInPolygonWithAndWithoutHoles) {
    SquareWithHole square;
    struct Case {
        Pt3d point;
        int ring, hole;
    };
    const std::vector<Case> cases{
        {{10, 10, 0}, 1, -1}, {{0, 50, 0}, 1, -1},    {{50, 50, 0}, -1, 1},
        {{20, 50, 0}, 1, 0},  {{150, 50, 0}, -1, -1},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.ring, TestPoint(square.ring, c.point)) << c.point;
        EXPECT_EQ(c.hole, TestPoint(square.hole, c.point)) << c.point;
    }
    // Without holes a point on the boundary is on it.
    EXPECT_EQ(0, TestPoint(square.hole, {80, 80, 0}));

    struct Found {
        Pt3d point;
        bool boundary;
        fpolyrec *poly;
    };
    for (const Found &f : std::vector<Found>{{{10, 10, 0}, false, square.ring},
                                             {{50, 50, 0}, false, square.hole},
                                             {{20, 50, 0}, false, square.ring},
                                             {{20, 50, 0}, true, square.hole},
                                             {{0, 50, 0}, true, square.ring},
                                             {{150, 50, 0}, true, nullptr}}) {
        EXPECT_EQ(f.poly,
                  feFindPolyContainingPoint(f.point, FE_PIP_LOAD | FE_PIP_TEST | FE_PIP_RELEASE,
                                            square.coverage.get(), f.boundary))
            << f.point << f.boundary;
    }
    // Only the selected polygons.
    feFindPolyContainingPoint({}, FE_PIP_LOAD, square.coverage.get(), false);
    square.hole->selected = 1;
    EXPECT_EQ(square.hole,
              feFindPolyContainingPoint({50, 50, 0}, FE_PIP_TEST | FE_PIP_SELECTED_ONLY,
                                        square.coverage.get(), false));
    EXPECT_EQ(nullptr, feFindPolyContainingPoint({10, 10, 0}, FE_PIP_TEST | FE_PIP_SELECTED_ONLY,
                                                 square.coverage.get(), false));
    feFindPolyContainingPoint({}, FE_PIP_RELEASE, square.coverage.get(), false);

    FeatureCoverage empty;
    EXPECT_EQ(nullptr,
              feFindPolyContainingPoint({0, 0, 0}, FE_PIP_LOAD | FE_PIP_TEST, empty.get(), true));
}

TEST(PolygonGeometry, ArcsClassifiedAgainstAPolygon) {
    SquareWithHole square;
    farcrec *outer = square.coverage->arclist.list;
    EXPECT_EQ(2, outer->ClassifyAgainstPoly(square.ring));
    // With a hole, points on the boundary count as inside.
    farcrec *along = square.coverage.Arc({{0, 0, 0}, {0, 50, 0}});
    EXPECT_EQ(1, along->ClassifyAgainstPoly(square.ring));
    farcrec *onHole = square.coverage.Arc({{20, 20, 0}, {20, 50, 0}});
    EXPECT_EQ(2, onHole->ClassifyAgainstPoly(square.hole));
    farcrec *inside = square.coverage.Arc({{5, 5, 0}, {10, 10, 0}});
    farcrec *crossing = square.coverage.Arc({{5, 5, 0}, {150, 5, 0}});
    farcrec *outside = square.coverage.Arc({{150, 5, 0}, {160, 5, 0}});
    EXPECT_EQ(1, inside->ClassifyAgainstPoly(square.ring));
    EXPECT_EQ(-1, crossing->ClassifyAgainstPoly(square.ring));
    EXPECT_EQ(0, outside->ClassifyAgainstPoly(square.ring));
}

TEST(PolygonGeometry, LabelOfARingComesFromTheScanLine) {
    SquareWithHole square;
    // The centroid (50, 50) lies in the hole; the scan line at half height
    // crosses at 0, 20, 80, 100 and the label lies between the pair from
    // position 2.
    EXPECT_EQ(90.0, square.ring->labelloc.x);
    EXPECT_EQ(50.0, square.ring->labelloc.y);
    EXPECT_EQ(Pt3d(50, 50, 0), square.hole->labelloc);
    EXPECT_DOUBLE_EQ(3600, fePolyArea(square.hole));
    EXPECT_EQ(Pt3d(-1, -1, -1), square.coverage->polylist.list->labelloc);
}

TEST(PolygonGeometry, GeographicAreasAreMeasuredInTheZoneOfTheFirstPoint) {
    FeatureCoverage coverage;
    // A square of 0.01 degrees at 40 degrees north, with a hole of a quarter
    // of it.
    coverage.Arc(
        {{-111, 40, 0}, {-111, 40.01, 0}, {-110.99, 40.01, 0}, {-110.99, 40, 0}, {-111, 40, 0}});
    coverage.Arc({{-110.998, 40.002, 0},
                  {-110.998, 40.007, 0},
                  {-110.993, 40.007, 0},
                  {-110.993, 40.002, 0},
                  {-110.998, 40.002, 0}});
    ASSERT_TRUE(feBuildPolysFromSelectedArcs(true, coverage.get()));
    const std::vector<fpolyrec *> polys = coverage.Polys();
    ASSERT_EQ(3u, polys.size());
    const zyl::LaCoordinateSystem saved = zyl::LaLatlon::CurrentCoordSys();
    LaGetLatlon().SetCurrentCoordSys(yvd_test::Global(GmMakeProjection(GM_PRJ_GEO, 23, 4)));
    const double ring = fePolyArea(polys[1]), hole = fePolyArea(polys[2]);
    LaGetLatlon().SetCurrentCoordSys(saved);
    // About 853 m by 1,110 m, less the hole of a quarter of that.
    EXPECT_NEAR(0.75 * 853.0 * 1110.0, ring, 0.02 * ring);
    EXPECT_NEAR(0.25 * 853.0 * 1110.0, hole, 0.02 * hole);
    EXPECT_NEAR(3.0, ring / hole, 0.01);
}
