#include "source/Feature/ModelPolygons.h"

#include "shared/feature/ArcEditing.h"
#include "shared/feature/CoverageArcOps.h"
#include "shared/feature/FeatureAttributes.h"
#include "shared/feature/PolygonBuilding.h"
#include "shared/feature/PolygonGeometry.h"
#include "shared/feature/coveragerec.h"
#include "source/Hydrology/HydroTree.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using Polys = std::vector<fpolyrec *>;

// Squares in coverages of the program's list, and a tree of two outlets: the
// first drains b2, the second b1 and b3.
class ModelPolygonsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (auto &basin : basins)
            basin = std::make_shared<DrainageUnit>();
        tree->outlets = {std::make_shared<Terminus>(), std::make_shared<Terminus>()};
        tree->outlets[0]->basins = {basins[2]};
        tree->outlets[1]->basins = {basins[1], basins[3]};
    }
    void TearDown() override {
        for (zyl::coveragerec *coverage : m_coverages)
            feDeleteCoverage(coverage, &feCoverageList());
    }

    zyl::coveragerec *NewCoverage(int a_type) {
        m_coverages.push_back(
            feNewFeatureCoverage(&feCoverageList(), false, nullptr, false, "polys", a_type));
        return m_coverages.back();
    }
    struct Square {
        double x0;
        double side;
        std::shared_ptr<DrainageUnit> basin;
    };
    // The squares built as polygons of the coverage, linked to their basins
    // (null: none), in the order given.
    static Polys Build(zyl::coveragerec *a_coverage, const std::vector<Square> &a_squares) {
        for (const Square &square : a_squares) {
            const double x0 = square.x0, x1 = square.x0 + square.side, y1 = square.side;
            feNewArcFromPointVector(a_coverage,
                                    {{x0, 0, 0}, {x0, y1, 0}, {x1, y1, 0}, {x1, 0, 0}, {x0, 0, 0}});
        }
        feBuildPolysFromSelectedArcs(true, a_coverage);
        Polys polys;
        for (const Square &square : a_squares) {
            const Pt3d inside(square.x0 + 1, 1, 0);
            polys.push_back(feFindPolyContainingPoint(
                inside, FE_PIP_LOAD | FE_PIP_TEST | FE_PIP_RELEASE, a_coverage, false));
            polys.back()->atts->basin = square.basin;
        }
        return polys;
    }
    // Whichever of the two comes first in its coverage's polygon list.
    static fpolyrec *FirstListed(fpolyrec *a_one, fpolyrec *a_two) {
        for (fpolyrec *poly = a_one->coverage->polylist.list; poly; poly = poly->next)
            if (poly == a_one || poly == a_two)
                return poly;
        return nullptr;
    }

    std::shared_ptr<DrainageUnit> basins[4];
    std::shared_ptr<HydroTree> tree = std::make_shared<HydroTree>();
    std::vector<zyl::coveragerec *> m_coverages;
};

TEST_F(ModelPolygonsTest, TreeObjectsFindTheirDrainagePolygons) {
    zyl::coveragerec *drainage = NewCoverage(0);
    NewCoverage(17);
    zyl::coveragerec *second = NewCoverage(0);
    // The default polygon's link is never read.
    drainage->polylist.list->atts->basin = basins[1];
    const Polys built =
        Build(drainage, {{0, 10, basins[1]}, {20, 10, basins[1]}, {40, 20, basins[2]}});
    fpolyrec *c = built[2], *e = Build(second, {{0, 30, basins[2]}})[0];
    Build(m_coverages[1], {{0, 50, basins[2]}});
    fpolyrec *a = FirstListed(built[0], built[1]), *b = a == built[0] ? built[1] : built[0];
    EXPECT_EQ(feGetTreeObjectPolys(basins[1].get()), (Polys{a, b}));
    EXPECT_EQ(feGetTreeObjectPolys(basins[2].get()), (Polys{c, e}));
    EXPECT_TRUE(feGetTreeObjectPolys(basins[3].get()).empty());
    // Equal areas: the first met; else the largest, in any coverage.
    EXPECT_EQ(feGetLargestTreeObjectPoly(basins[1].get()), a);
    EXPECT_EQ(feGetLargestTreeObjectPoly(basins[2].get()), e);
    EXPECT_EQ(feGetLargestTreeObjectPoly(basins[3].get()), nullptr);

    Polys listed{e};
    feGetTreePolys(listed);
    EXPECT_EQ(listed, (Polys{e}));
    tiSetActiveTree(tree, false);
    feGetTreePolys(listed);
    EXPECT_EQ(listed, (Polys{e, c, e, a, b}));
}

TEST_F(ModelPolygonsTest, GsshaModelsTakeTheirCoveragePolygonsElseTheTrees) {
    tiSetActiveTree(tree, false);
    zyl::coveragerec *drainage = NewCoverage(0);
    fpolyrec *basin = Build(drainage, {{0, 10, basins[2]}})[0];
    zyl::coveragerec *gssha = NewCoverage(3);

    Polys polys{nullptr};
    feGetGsshaCoveragePolys(polys);
    EXPECT_EQ(polys, (Polys{nullptr}));
    feGetModelPolys(polys, 3);
    EXPECT_EQ(polys, (Polys{basin}));

    const Polys squares = Build(gssha, {{0, 10, nullptr}, {20, 10, nullptr}});
    feGetModelPolys(polys, 3);
    EXPECT_EQ(polys.size(), 2u);
    EXPECT_EQ(std::set<fpolyrec *>(polys.begin(), polys.end()),
              std::set<fpolyrec *>(squares.begin(), squares.end()));
    feGetModelPolys(polys, 1);
    EXPECT_EQ(polys, (Polys{basin}));

    tree.reset();
    feGetModelPolys(polys, 1);
    EXPECT_TRUE(polys.empty());
}

} // namespace
