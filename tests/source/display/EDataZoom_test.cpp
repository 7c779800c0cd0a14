#include "shared/feature/FeatureDeletion.h"
#include "shared/feature/coveragerec.h"
#include "shared/feature/fline.h"
#include "source/Main/ZoomBox.h"
#include "source/display/EDataZoom.h"
#include "source/scatter/scatterrec.h"
#include "source/terrain/dem/DemList.h"
#include "source/terrain/dem/demrecord.h"
#include "source/terrain/tin/tinrecord.h"
#include "source/terrain/tin/vertexset.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// Vertices linked as the sets keep them; the records live in the fixture.
class DataZoomTest : public ::testing::Test {
  protected:
    ~DataZoomTest() override { dpZoomToBoxHook() = nullptr; }

    void Fill(vertexset &set, const std::vector<std::pair<double, double>> &points) {
        records.resize(points.size());
        set.head = nullptr;
        for (std::size_t i = 0; i < points.size(); ++i) {
            records[i] = vertexrec{};
            records[i].x = points[i].first;
            records[i].y = points[i].second;
            records[i].next = set.head;
            set.head = &records[i];
        }
        set.count = static_cast<std::int32_t>(points.size());
    }

    std::vector<vertexrec> records;
};

struct ZoomCase {
    std::vector<std::pair<double, double>> points;
    double xmin, xmax, ymin, ymax;
};

} // namespace

TEST_F(DataZoomTest, TheViewZoomsToTheDataWidenedByATenthOnEachSide) {
    const ZoomCase cases[] = {
        {{{100, 200}}, 98, 102, 198, 202},
        {{{0, 0}, {1000, 500}, {300, 100}}, -100, 1100, -50, 550},
        // A vertical line: a zero span counts as 20.
        {{{50, 0}, {50, 100}}, 48, 52, -10, 110},
    };
    for (const ZoomCase &c : cases) {
        std::vector<ZoomBox> zoomed;
        dpZoomToBoxHook() = [&zoomed](ZoomBox &box) {
            zoomed.push_back(box);
            WidenZoomBox(box);
        };
        scatterrec scatter;
        Fill(scatter.vertices, c.points);
        DataZooming::EDataZoomScatter zoom(&scatter);
        zoom.Zoom();
        ASSERT_EQ(zoomed.size(), 1u);
        EXPECT_TRUE(zoomed[0].valid);
        EXPECT_DOUBLE_EQ(zoom.m_xmin, c.xmin);
        EXPECT_DOUBLE_EQ(zoom.m_xmax, c.xmax);
        EXPECT_DOUBLE_EQ(zoom.m_ymin, c.ymin);
        EXPECT_DOUBLE_EQ(zoom.m_ymax, c.ymax);
    }
}

TEST_F(DataZoomTest, EmptyDataChangeNothing) {
    int zooms = 0;
    dpZoomToBoxHook() = [&zooms](ZoomBox &) { ++zooms; };
    scatterrec scatter;
    DataZooming::EDataZoomScatter emptyScatter(&scatter);
    emptyScatter.Zoom();
    tinrecord tin;
    DataZooming::EDataZoomTin emptyTin(&tin);
    emptyTin.Zoom();
    DataZooming::EDataZoomTree noTree;
    noTree.Zoom();
    EXPECT_EQ(zooms, 0);
    EXPECT_FALSE(emptyTin.m_collected);
    EXPECT_EQ(emptyTin.m_xmin, 1.7976931348623157e308);
}

TEST_F(DataZoomTest, ATinZoomsToItsVertices) {
    std::vector<ZoomBox> zoomed;
    dpZoomToBoxHook() = [&zoomed](ZoomBox &box) { zoomed.push_back(box); };
    tinrecord tin;
    Fill(tin.vertices, {{10, 20}, {30, -5}});
    DataZooming::EDataZoomTin(&tin).Zoom();
    ASSERT_EQ(zoomed.size(), 1u);
    EXPECT_EQ(zoomed[0].xmin, 10);
    EXPECT_EQ(zoomed[0].xmax, 30);
    EXPECT_EQ(zoomed[0].ymin, -5);
    EXPECT_EQ(zoomed[0].ymax, 20);
    tin.vertices.head = nullptr;
}

TEST_F(DataZoomTest, ADemZoomsToItsActiveCellsAndACoverageToItsPointsAndNodes) {
    std::vector<ZoomBox> zoomed;
    dpZoomToBoxHook() = [&zoomed](ZoomBox &box) { zoomed.push_back(box); };

    auto dem = zyl::dem::AddDem(
        std::make_shared<zyl::dem::demrecord>(4, 5, 40.0, 0.0, 30.0, 0.0, 10.0, 10.0, "dem", false),
        false);
    zyl::dem::SetActiveDem(dem);
    DataZooming::EDataZoomDem noActiveCell;
    noActiveCell.Zoom();
    EXPECT_TRUE(zoomed.empty());
    dem->cells[1][2].SetElevation(5.0f);
    dem->cells[3][1].SetElevation(6.0f);
    DataZooming::EDataZoomDem withCells;
    withCells.Zoom();
    zyl::dem::DeleteAllDems();
    ASSERT_EQ(zoomed.size(), 1u);
    EXPECT_EQ(zoomed[0].xmin, 10.0);
    EXPECT_EQ(zoomed[0].xmax, 30.0);
    EXPECT_EQ(zoomed[0].ymin, 10.0);
    EXPECT_EQ(zoomed[0].ymax, 20.0);

    zyl::coveragerec coverage;
    fpointrec *point = nullptr;
    const Pt3d pointLocation{-5.0, 7.0, 0.0};
    feNewFeaturePoint(&coverage, point, 'p', &pointLocation);
    const Pt3d nodeLocation{15.0, -2.0, 0.0};
    feNewFeaturePoint(&coverage, point, 'n', &nodeLocation);
    DataZooming::EDataZoomCoverage(&coverage).Zoom();
    ASSERT_EQ(zoomed.size(), 2u);
    EXPECT_EQ(zoomed[1].xmin, -5.0);
    EXPECT_EQ(zoomed[1].xmax, 15.0);
    EXPECT_EQ(zoomed[1].ymin, -2.0);
    EXPECT_EQ(zoomed[1].ymax, 7.0);
    feFreePointList(&coverage.pointlist);
    feFreePointList(&coverage.nodelist);
}
