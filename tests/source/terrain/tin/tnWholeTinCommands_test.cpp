#include "source/terrain/tin/tnWholeTinCommands.h"

#include "shared/datasets/functionrec.h"
#include "shared/feature/PolygonBuilding.h"
#include "shared/feature/coveragerec.h"
#include "source/Feature/TinInPolygon.h"
#include "source/terrain/tin/tinrecord.h"
#include "source/terrain/tin/tnAdjacency.h"
#include "source/terrain/tin/vrTriangulate.h"
#include "source/terrain/tin/vrVertexDatasets.h"
#include "support/CapturedMessages.h"
#include "support/DatasetFixtures.h"
#include "support/FeatureCoverage.h"
#include "support/TinFixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class WholeTinCommands : public ::testing::Test {
  protected:
    void TearDown() override {
        for (tinrecord *t = tnTinList().head; t; t = t->next)
            yvd_test::ExpectTinInvariants(*t);
        tnDeleteAllTins(tnTinList());
        tnCreateTinInPolygonHook() = nullptr;
        feSetActiveCoverage(nullptr, false);
    }
    tinrecord *Square(double x0, double size, double z, const std::string &name) {
        tinrecord *tin = tnNewTin(tnTinList(), false, nullptr);
        tnSetTinName(tin, name);
        yvd_test::AddTinVertices(*tin, {{x0, x0, z},
                                        {x0, x0 + size, z},
                                        {x0 + size, x0 + size, z},
                                        {x0 + size, x0, z},
                                        {x0 + size / 2, x0 + size / 3, z}});
        EXPECT_TRUE(vrTriangulate(tin->vertices, tin->triangles, false, tin));
        return tin;
    }
    // Selected square polygons of the active coverage, each answered by a
    // TIN over its square.
    void SelectPolygons(const std::vector<double> &corners) {
        feSetActiveCoverage(coverage.get(), false);
        for (double c : corners)
            coverage.Arc({{c, c, 0}, {c, c + 4, 0}, {c + 4, c + 4, 0}, {c + 4, c, 0}, {c, c, 0}});
        ASSERT_TRUE(feBuildPolysFromSelectedArcs(true, coverage.get()));
        for (fpolyrec *p = coverage->polylist.list; p; p = p->next)
            p->SetSelected(p->id != 0);
        tnCreateTinInPolygonHook() = [this](fpolyrec &polygon) {
            Pt3d low, high;
            polygon.GetExtents(low, high);
            return Square(low.x, high.x - low.x, 7, "polygon");
        };
    }

    yvd_test::CapturedMessages messages;
    yvd_test::FeatureCoverage coverage;
};

TEST_F(WholeTinCommands, FillNeedsASelectedPolygon) {
    tinrecord *active = Square(0, 10, 0, "ground");
    tnSetActiveTin(active, tnTinList());
    feSetActiveCoverage(coverage.get(), false);
    tnFillPolygons();
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{"You must select a polygon to fill to use this command."});
    EXPECT_EQ(tnTinList().head, active);
    EXPECT_EQ(tnTinList().count, 1);
}

TEST_F(WholeTinCommands, FillMergesThePolygonTinsIntoTheActiveOne) {
    tnSetActiveTin(Square(0, 10, 0, "ground"), tnTinList());
    SelectPolygons({2});
    tnFillPolygons();
    ASSERT_EQ(tnTinList().count, 1);
    const tinrecord *merged = tnGetActiveTin();
    ASSERT_NE(merged, nullptr);
    EXPECT_EQ(merged->name, "ground");
    // The polygon's TIN wins inside its square (2, 2)-(6, 6).
    for (const vertexrec *v = merged->vertices.head; v; v = v->next) {
        const bool inside = v->x > 2 && v->x < 6 && v->y > 2 && v->y < 6;
        if (inside) {
            EXPECT_EQ(v->z, 7) << v->x << ", " << v->y;
        }
    }
}

TEST_F(WholeTinCommands, FillWithoutAnActiveTinKeepsALonePolygonTin) {
    SelectPolygons({2});
    tnFillPolygons();
    ASSERT_EQ(tnTinList().count, 1);
    EXPECT_EQ(tnTinList().head->name, "polygon");
}

TEST_F(WholeTinCommands, MapElevationsTakesTheActiveDataset) {
    tinrecord *tin = Square(0, 10, 0, "ground");
    tnSetActiveTin(tin, tnTinList());
    FunctionList &datasets = tin->vertices.scalarDatasets;
    functionrec *elevation = datasets.GetDisplayedFunction();
    ASSERT_NE(elevation, nullptr);
    datasets.SetActiveFunction(elevation);
    tnMapElevations();
    EXPECT_EQ(datasets.GetDisplayedFunction(), elevation);

    functionrec *depth = fnNewFunction(&datasets, 109, nullptr, 0);
    yvd_test::WriteDatasetSteps(*depth, {{0, {1, 2, 3, 4, 5}, {}}});
    datasets.SetActiveFunction(depth);
    tnMapElevations();
    std::vector<double> z;
    for (const vertexrec *v = tin->vertices.head; v; v = v->next)
        z.push_back(v->z);
    std::vector<double> expected;
    for (const vertexrec *v = tin->vertices.head; v; v = v->next)
        expected.push_back(v->id);
    EXPECT_EQ(z, expected);
    EXPECT_NE(datasets.GetDisplayedFunction(), nullptr);
    EXPECT_EQ(tin->vertices.modified, 0);
}

TEST_F(WholeTinCommands, OptimizingSwapsANonDelaunayDiagonal) {
    tinrecord *tin = tnNewTin(tnTinList(), false, nullptr);
    tnSetActiveTin(tin, tnTinList());
    // The diagonal (0, 0)-(10, 1) of this thin quadrilateral is not Delaunay.
    const auto v = yvd_test::AddTinVertices(*tin, {{0, 0, 0}, {4, 3, 0}, {10, 1, 0}, {5, -2, 0}});
    yvd_test::AddTinTriangles(*tin, v, {{0, 1, 2}, {0, 2, 3}});
    tnOptimizeTriangulationCommand();
    EXPECT_TRUE(vrAreNeighbours(v[1], v[3]));
    EXPECT_FALSE(vrAreNeighbours(v[0], v[2]));
}

} // namespace
