#include "source/terrain/pick/gdPickCellTriangle.h"

#include "../grid2d/GridFixtures.h"
#include "shared/view/vwViewTransform.h"
#include "source/terrain/grid2d/fdActiveGrid.h"

#include <cmath>

namespace {

// One 10 x 10 cell from the origin, viewed at one pixel per unit; node
// elevations x * y / 10 (only the far corner is raised) and 7 at the centre
// make the four triangles' planes differ.
class PickCellTriangle : public ::testing::Test {
  public:
    void SetUp() override {
        vwCurrentView() = {};
        auto grid = yvd_test::PlanGrid(1, 1, 10, 10);
        for (fdnoderec *node : grid->nodes) {
            const Pt3d at = fdGetNodeLocation(grid.get(), node->id);
            node->value = static_cast<float>(at.x * at.y / 10);
        }
        grid->cells[0]->value = 7;
        fdSetActiveGrid(std::move(grid));
    }
    void TearDown() override { daDelete2DGrid(); }

    // Whether the plane holds the point.
    static bool OnPlane(const std::array<double, 4> &a_plane, const Pt3d &a_point) {
        return std::abs(a_plane[0] * a_point.x + a_plane[1] * a_point.y + a_plane[2] * a_point.z +
                        a_plane[3]) < 1e-9;
    }
    std::array<double, 4> plane{};
    bool Pick(int a_x, int a_y) {
        return gdPickCellTriangle(1, a_x, a_y, plane[0], plane[1], plane[2], plane[3]);
    }
};

TEST_F(PickCellTriangle, EachPixelGetsThePlaneOfItsTriangle) {
    const fdgridrecord *grid = fdGetActiveGrid();
    const Pt3d centre = fdGetCellCenter(grid, 1);
    ASSERT_EQ(centre.z, 7);
    std::vector<Pt3d> corners;
    for (const int node : fdGetCellCornerNodes(grid, 1))
        corners.push_back(fdGetNodeLocation(grid, node));
    // Whether the pixel at the fraction t of the way from a to b picks
    // triangle k.
    const auto picksTriangle = [&](const Pt3d &a_from, const Pt3d &a_to, double a_t, int a_k) {
        const Pt3d at = a_from + (a_to - a_from) * a_t;
        if (!Pick(static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y))))
            return false;
        return OnPlane(plane, corners[a_k]) && OnPlane(plane, corners[(a_k + 1) % 4]) &&
               OnPlane(plane, centre);
    };
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        // Inside, a fifth of the way from the middle of edge k to the centre.
        const Pt3d edgeMiddle = (corners[k] + corners[(k + 1) % 4]) * 0.5;
        EXPECT_TRUE(picksTriangle(edgeMiddle, centre, 0.2, k));
        // On the side from corner k to the centre, shared by triangles k - 1
        // and k: the lower one takes it.
        EXPECT_TRUE(picksTriangle(corners[k], centre, 0.4, k == 0 ? 0 : k - 1));
    }
    EXPECT_FALSE(Pick(11, 5));
    EXPECT_FALSE(Pick(5, -1));
}

} // namespace
