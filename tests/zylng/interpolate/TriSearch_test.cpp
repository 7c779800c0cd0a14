#include "zylng/interpolate/TriSearch.h"

#include "zylng/misc/ZyLog.h"

#include <gtest/gtest.h>

using zyl::TriSearch;

namespace {

std::shared_ptr<TriSearch> Make(const std::vector<Pt3d> &a_pts, const std::vector<int> &a_tris) {
    auto search = TriSearch::New();
    search->SetPtsAndTris(std::make_shared<std::vector<Pt3d>>(a_pts),
                          std::make_shared<std::vector<int>>(a_tris));
    return search;
}

const std::vector<Pt3d> kThreeTriPts = {{0, 0, 0}, {1, 1, 1}, {1, 0, 2}, {0, 1, 2}, {0.5, 1.5, 1}};
const std::vector<int> kThreeTris = {0, 2, 1, 0, 1, 3, 3, 1, 4};

boost::dynamic_bitset<uint64_t> Bits(size_t a_size, std::initializer_list<int> a_off) {
    boost::dynamic_bitset<uint64_t> bits(a_size);
    bits.set();
    for (int i : a_off)
        bits.reset(i);
    return bits;
}

} // namespace

TEST(TriSearch, SingleTriangleInsideOnTheEdgesAndOutside) {
    auto search = Make({{0, 0, 1}, {1, 1, 1}, {1, 0, 1}}, {0, 2, 1});
    search->SetExtrapValue(-3.1234567);
    for (const Pt3d &outside : {Pt3d(-0.1, 0), Pt3d(-1e-12, 0)})
        EXPECT_FLOAT_EQ(-3.1234567f, search->InterpToPt(outside)) << outside;
    for (const Pt3d &inside : {Pt3d(0.5, 0.25), Pt3d(-1e-13, 0), Pt3d(0.5, 0.5), Pt3d(0.5, 0),
                               Pt3d(1, 0.5), Pt3d(0, 0), Pt3d(1, 1), Pt3d(1, 0)})
        EXPECT_NEAR(1.0, search->InterpToPt(inside), 1.192092896e-07) << inside;

    search = Make({{0, 0, 0}, {1, 1, 1}, {1, 0, 2}}, {0, 2, 1});
    const std::vector<std::pair<Pt3d, float>> linear = {
        {{0.5, 0.5}, 0.5f}, {{0.5, 0}, 1.0f}, {{1, 0.5}, 1.5f}, {{2.0 / 3, 1.0 / 3}, 1.0f}};
    for (const auto &[pt, value] : linear)
        EXPECT_NEAR(value, search->InterpToPt(pt), 1e-7) << pt;

    // Points within rounding of an edge are found.
    search = Make({{-20.15, 46.58, 7}, {-41.1, 30.37, 8}, {-19.55, 29.38, 9}}, {2, 0, 1});
    EXPECT_EQ(0, search->TriContainingPt({-31.45982337571754, 29.927133417260336}));
    search = Make({{0, 0, 7}, {1, 0, 8}, {1, 1, 9}}, {2, 0, 1});
    EXPECT_EQ(0, search->TriContainingPt({0.5, 0.5}));
}

TEST(TriSearch, CloughTocherTruncationAndCornerIndices) {
    auto search = Make({{0, 0, 0}, {1, 1, 1}, {1, 0, 2}}, {0, 2, 1});
    search->SetCloughTocher(true, nullptr);
    EXPECT_NEAR(0.5, search->InterpToPt({0.5, 0.5}), 1e-7);
    search->SetTruncation(-1, 0);
    for (const Pt3d &pt : {Pt3d(0.5, 0.5), Pt3d(0.5, 0.1), Pt3d(0.2, 0.15), Pt3d(0.9, 0.5)})
        EXPECT_EQ(-1.0f, search->InterpToPt(pt)) << pt;
    int idxs[3] = {5, 5, 5};
    search->PointIdxesFromTriIdx(-1, idxs);
    EXPECT_EQ(-1, idxs[0]);
    EXPECT_EQ(-1, idxs[1]);
    EXPECT_EQ(-1, idxs[2]);
    search->PointIdxesFromTriIdx(0, idxs);
    EXPECT_EQ(2, idxs[1]);
}

TEST(TriSearch, WeightsAndActivityMasks) {
    auto search = Make(kThreeTriPts, kThreeTris);
    std::vector<int> idxs;
    std::vector<double> weights;
    ASSERT_TRUE(search->InterpWeights({0.5, 0.2}, idxs, weights));
    EXPECT_EQ((std::vector<int>{0, 2, 1}), idxs);
    ASSERT_EQ(3u, weights.size());
    EXPECT_NEAR(0.5, weights[0], 1e-7);
    EXPECT_NEAR(0.3, weights[1], 1e-7);
    EXPECT_NEAR(0.2, weights[2], 1e-7);

    search->SetPtActivity(Bits(6, {}));
    EXPECT_EQ(0, search->TriContainingPt({0.5, 0.2})) << "a mask of the wrong size is refused";
    search->SetPtActivity(Bits(5, {1}));
    EXPECT_EQ(-1, search->TriContainingPt({0.5, 0.2}));
    EXPECT_FALSE(search->InterpWeights({0.5, 0.2}, idxs, weights));
    search->SetPtActivity(Bits(5, {1}));
    EXPECT_EQ(-1, search->TriContainingPt({0.5, 0.2})) << "twice as once";

    search = Make(kThreeTriPts, kThreeTris);
    search->SetTriActivity(Bits(4, {}));
    EXPECT_EQ(0, search->TriContainingPt({0.5, 0.2}));
    EXPECT_EQ(0, search->TriContainingPt({0.5, 0.5}));
    search->SetTriActivity(Bits(3, {0}));
    EXPECT_EQ(-1, search->TriContainingPt({0.5, 0.2}));
    EXPECT_EQ(3, search->TriContainingPt({0.5, 0.5}));
    std::vector<int> boxes;
    search->TriBoxesContainingPt({0.5, 0.5}, boxes);
    std::sort(boxes.begin(), boxes.end());
    EXPECT_EQ((std::vector<int>{0, 3}), boxes) << "boxes ignore activity";

    // New triangles rebuild the mask from the one given: here it still fits.
    search->SetPtsAndTris(std::make_shared<std::vector<Pt3d>>(kThreeTriPts),
                          std::make_shared<std::vector<int>>(kThreeTris));
    EXPECT_EQ(-1, search->TriContainingPt({0.5, 0.2}));
    // One triangle fewer: the three-bit mask no longer fits, all are active.
    search->SetPtsAndTris(
        std::make_shared<std::vector<Pt3d>>(kThreeTriPts),
        std::make_shared<std::vector<int>>(kThreeTris.begin(), kThreeTris.begin() + 6));
    EXPECT_EQ(0, search->TriContainingPt({0.5, 0.2}));
}

TEST(TriSearch, ScalarsStayApartFromTheCallersPoints) {
    const auto pts =
        std::make_shared<std::vector<Pt3d>>(std::vector<Pt3d>{{0, 0, 0}, {1, 1, 1}, {1, 0, 2}});
    auto search = TriSearch::New();
    search->SetPtsAndTris(pts, std::make_shared<std::vector<int>>(std::vector<int>{0, 2, 1}));
    const float scalars[3] = {10, 20, 30};
    search->SetScalars(scalars, 3);
    EXPECT_NEAR(20.0, search->InterpToPt({0.5, 0}), 1e-5);
    EXPECT_EQ(0.0, (*pts)[0].z);
    EXPECT_EQ(2.0, (*pts)[2].z);
    search->SetCloughTocher(true, nullptr);
    EXPECT_NEAR(20.0, search->InterpToPt({0.5, 0}), 1e-5);
    // Scalars of another count are refused.
    search->SetScalars(std::make_shared<std::vector<float>>(2, 0.0f));
    EXPECT_NEAR(20.0, search->InterpToPt({0.5, 0}), 1e-5);
    // Nothing set: no triangle.
    EXPECT_EQ(-1, TriSearch::New()->TriContainingPt({0, 0}));
    std::vector<float> values;
    search->InterpToPts({{0.5, 0}, {5, 5}}, values);
    EXPECT_EQ((std::vector<float>{search->InterpToPt({0.5, 0}), -9999999.0f}), values);
}

TEST(TriSearch, TrianglesNamingMissingPointsAreNotIndexed) {
    auto search = Make({{0, 0, 0}, {1, 0, 1}, {0, 1, 2}}, {0, 1, 7});
    search->SetNatNeigh(true, 0, false, 0, false, nullptr);
    search->SetCloughTocher(true, nullptr);
    EXPECT_EQ(-1, search->TriContainingPt({0.2, 0.2}));
    EXPECT_EQ(-9999999.0f, search->InterpToPt({0.2, 0.2}));
}
