#include "zylng/interpolate/InterpCt.h"

#include "zylng/interpolate/NodalFunc.h"

#include <gtest/gtest.h>

#include <functional>

using zyl::InterpCt;

namespace {

// Exact gradients of a known field.
class FieldGradients : public zyl::NodalFunc {
  public:
    FieldGradients(const std::vector<Pt3d> &a_pts, std::function<Pt3d(double, double)> a_grad)
        : m_pts(a_pts), m_grad(std::move(a_grad)) {}
    double NodalValueAt(int, const Pt3d &) const override { return 0.0; }
    void GetPtGradient(int a_idx, Pt3d &a_gradient) const override {
        a_gradient = m_grad(m_pts[a_idx].x, m_pts[a_idx].y);
    }

  private:
    const std::vector<Pt3d> &m_pts;
    std::function<Pt3d(double, double)> m_grad;
};

struct Field {
    const char *name;
    std::function<double(double, double)> value;
    std::function<Pt3d(double, double)> gradient;
};

} // namespace

TEST(InterpCt, ReproducesPlanesAndQuadraticsWithExactGradients) {
    const std::vector<Field> fields = {
        {"plane", [](double x, double y) { return 2 * x - 3 * y + 5; },
         [](double, double) { return Pt3d(2, -3, 0); }},
        {"quadratic",
         [](double x, double y) { return 1 + x - 2 * y + 0.5 * x * x - 1.5 * x * y + 2 * y * y; },
         [](double x, double y) { return Pt3d(1 + x - 1.5 * y, -2 - 1.5 * x + 4 * y, 0); }},
    };
    const std::vector<std::vector<Pt3d>> triangles = {
        {{0, 0, 0}, {4, 1, 0}, {1, 3, 0}},
        {{10, -2, 0}, {7, 5, 0}, {13, 4, 0}},
        {{0, 0, 0}, {1, 0, 0}, {0.1, 0.05, 0}}, // thin
    };
    for (const Field &field : fields)
        for (std::vector<Pt3d> pts : triangles) {
            for (Pt3d &p : pts)
                p.z = field.value(p.x, p.y);
            InterpCt patch(&pts, std::make_shared<FieldGradients>(pts, field.gradient));
            ASSERT_TRUE(patch.SetTriangle(0, 1, 2));
            for (double a = 0; a <= 1.0001; a += 0.125)
                for (double b = 0; a + b <= 1.0001; b += 0.125) {
                    const double x =
                        pts[0].x + a * (pts[1].x - pts[0].x) + b * (pts[2].x - pts[0].x);
                    const double y =
                        pts[0].y + a * (pts[1].y - pts[0].y) + b * (pts[2].y - pts[0].y);
                    EXPECT_NEAR(field.value(x, y), patch.ValueAtPt({x, y, 0}), 1e-9)
                        << field.name << " at " << a << "," << b;
                }
        }
}

TEST(InterpCt, ZeroGradientsCornersAndRefusedIndices) {
    const std::vector<Pt3d> pts = {{0, 0, 0}, {1, 1, 1}, {1, 0, 2}};
    InterpCt patch(&pts, nullptr);
    ASSERT_TRUE(patch.SetTriangle(0, 2, 1));
    EXPECT_NEAR(0.5, patch.ValueAtPt({0.5, 0.5, 0}), 1e-12);
    EXPECT_NEAR(1.0, patch.ValueAtPt({0.5, 0, 0}), 1e-12);
    EXPECT_NEAR(1.5, patch.ValueAtPt({1, 0.5, 0}), 1e-12);
    for (const Pt3d &corner : pts)
        EXPECT_NEAR(corner.z, patch.ValueAtPt(corner), 1e-12);
    // A refused triangle leaves the loaded one.
    EXPECT_FALSE(patch.SetTriangle(-1, 0, 1));
    EXPECT_NEAR(0.5, patch.ValueAtPt({0.5, 0.5, 0}), 1e-12);
}

TEST(InterpCt, SmoothAcrossTheInnerEdges) {
    std::vector<Pt3d> pts = {{0, 0, 1}, {4, 1, -2}, {1, 3, 3}};
    const std::vector<Pt3d> gradients = {{0.7, -1.2, 0}, {-2, 0.4, 0}, {1.5, 2.5, 0}};
    InterpCt patch(&pts, std::make_shared<FieldGradients>(pts, [&](double x, double) {
        return gradients[x == 0 ? 0 : x == 4 ? 1 : 2];
    }));
    ASSERT_TRUE(patch.SetTriangle(0, 1, 2));
    const Pt3d centroid((0 + 4 + 1) / 3.0, (0 + 1 + 3) / 3.0, 0);
    for (const Pt3d &corner : pts) {
        // Halfway along the inner edge, across it both ways.
        const Pt3d mid((corner.x + centroid.x) / 2, (corner.y + centroid.y) / 2, 0);
        const double ex = centroid.x - corner.x, ey = centroid.y - corner.y;
        const double h = 1e-5;
        const Pt3d n(-ey * h, ex * h, 0);
        const double f0 = patch.ValueAtPt(mid);
        const double ahead = (patch.ValueAtPt(mid + n) - f0) / h;
        const double behind = (f0 - patch.ValueAtPt(mid - n)) / h;
        EXPECT_NEAR(ahead, behind, 1e-3);
    }
}
