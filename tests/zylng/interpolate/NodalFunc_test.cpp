#include "zylng/interpolate/NodalFunc.h"

#include "zylng/interpolate/InterpIdw.h"
#include "zylng/interpolate/PtSearch.h"
#include "zylng/misc/ZyLog.h"

#include <gtest/gtest.h>

#include <cmath>

using zyl::NodalFunc;
using zyl::PtSearch;

namespace {

std::shared_ptr<NodalFunc> Make(zyl::NodalFuncType a_type, bool a_2d,
                                const std::vector<Pt3d> &a_pts, const std::vector<float> &a_scalars,
                                int a_nNearest, bool a_quadOct, bool a_modified = true) {
    auto search = PtSearch::New(a_2d);
    search->SetPts(a_pts.data(), a_pts.size());
    return NodalFunc::New(a_type, a_2d, search, &a_pts, &a_scalars, a_nNearest, a_quadOct, 2.0,
                          a_modified, nullptr, nullptr);
}

int Errors() { return zyl::ZyLog::Instance().ErrCount(); }

} // namespace

TEST(NodalFunc, EmptyConstantObject) {
    const std::vector<Pt3d> pts;
    const std::vector<float> scalars;
    EXPECT_TRUE(NodalFunc::New(zyl::Constant, true, nullptr, &pts, &scalars, -1, false, 2.0, true,
                               nullptr, nullptr));
}

TEST(NodalFunc, AFlatFailedThreeDimensionalGradientIsSilent) {
    const std::vector<Pt3d> pts = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    const int before = Errors();
    auto flat = Make(zyl::GradientPlane, false, pts, {0, 0, 0}, -1, false, false);
    EXPECT_EQ(before, Errors());
    Pt3d g(9, 9, 9);
    flat->GetPtGradient(0, g);
    EXPECT_EQ(0.0, g.x);

    // A trend that the points cannot determine: logged once, functions constant.
    const std::vector<float> trend = {0, 1, 2};
    auto failed = Make(zyl::GradientPlane, false, pts, trend, -1, false, false);
    EXPECT_EQ(before + 1, Errors());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(trend[i], failed->NodalValueAt(i, {5, 5, 5}));
}

TEST(NodalFunc, CollinearPointsFailOnceAndInterpolationGoesOn) {
    const std::vector<Pt3d> pts = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
    const std::vector<float> scalars = {0, 1, 4, 9};
    int before = Errors();
    auto quadratic = Make(zyl::Quadratic, false, pts, scalars, 1, true);
    EXPECT_EQ(before + 1, Errors());
    before = Errors();
    auto plane = Make(zyl::GradientPlane, true, pts, scalars, 2, true);
    EXPECT_EQ(before + 1, Errors());
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(scalars[i], plane->NodalValueAt(i, {1.5, 2, 0})) << "constant fallback";

    auto interp = zyl::InterpIdw::New();
    interp->SetPts(pts.data(), pts.size(), true);
    interp->SetScalars(scalars.data(), scalars.size());
    interp->SetNodalFunction(zyl::GradientPlane, 2, true, nullptr);
    const float value = interp->InterpToPt({1.5, 0.5, 0});
    EXPECT_TRUE(std::isfinite(value));
}

TEST(NodalFunc, GradientsOfAPlaneAndTheirBounds) {
    std::vector<Pt3d> pts;
    std::vector<float> scalars;
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j) {
            pts.emplace_back(i * 1.3, j * 0.7 + i * 0.1, 0);
            scalars.push_back(static_cast<float>(2 * pts.back().x - 3 * pts.back().y + 1));
        }
    auto plane = Make(zyl::GradientPlane, true, pts, scalars, 16, false);
    Pt3d g;
    plane->GetPtGradient(0, g);
    EXPECT_NEAR(2.0, g.x, 1e-5);
    EXPECT_NEAR(-3.0, g.y, 1e-5);
    for (int idx : {-1, static_cast<int>(pts.size())}) {
        Pt3d unchanged(7, 8, 9);
        plane->GetPtGradient(idx, unchanged);
        EXPECT_EQ(7.0, unchanged.x);
        EXPECT_EQ(9.0, unchanged.z);
    }
}

TEST(NodalFunc, EveryPointIsFittedOnTheCallingThreadAndOnWorkers) {
    // 500 points are fitted on the calling thread, 501 on worker threads; a
    // quadratic field is reproduced exactly by every point's function.
    const auto field = [](double x, double y) { return 1 + 0.5 * x - y + 0.02 * x * y; };
    for (int count : {500, 501}) {
        std::vector<Pt3d> pts;
        std::vector<float> scalars;
        for (int i = 0; i < count; ++i) {
            pts.emplace_back(std::fmod(i * 7.31, 50.0), std::fmod(i * 3.17, 41.0), 0);
            scalars.push_back(static_cast<float>(field(pts.back().x, pts.back().y)));
        }
        const int before = Errors();
        auto quadratic = Make(zyl::Quadratic, true, pts, scalars, 12, false);
        EXPECT_EQ(before, Errors());
        for (int i = 0; i < count; ++i) {
            const Pt3d at(pts[i].x + 0.3, pts[i].y - 0.2, 0);
            EXPECT_NEAR(field(at.x, at.y), quadratic->NodalValueAt(i, at), 1e-3)
                << count << " points, point " << i;
        }
    }
}
