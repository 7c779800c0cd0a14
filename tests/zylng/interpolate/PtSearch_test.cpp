#include "zylng/interpolate/PtSearch.h"

#include <gtest/gtest.h>

#include <algorithm>

using zyl::PtSearch;

namespace {

std::vector<Pt3d> GridSet() {
    std::vector<Pt3d> pts;
    for (int i = 1; i <= 10; ++i)
        for (int j = 1; j <= 10; ++j) {
            pts.emplace_back(i, j, 0);
            if (i % 2)
                pts.emplace_back(-i, j, 0);
            pts.emplace_back(i, -j, 0);
            if (i % 2)
                pts.emplace_back(-i, -j, 0);
        }
    return pts;
}

std::vector<Pt3d> LayeredSet() {
    const std::vector<Pt3d> grid = GridSet();
    std::vector<Pt3d> pts = grid;
    for (double sign : {1.0, -1.0})
        for (size_t k = 0; k < grid.size(); ++k)
            pts.emplace_back(grid[k].x, grid[k].y, sign * 0.1 * (k + 1));
    return pts;
}

std::vector<Pt3d> OctantSet() {
    std::vector<Pt3d> pts = {{1, 0, 0}, {2, 0, 0}, {-1, 0, 0}, {-2, 0, 0},
                             {0, 1, 0}, {0, 2, 0}, {0, -1, 0}, {0, -2, 0},
                             {0, 0, 1}, {0, 0, 2}, {0, 0, -1}, {0, 0, -2}};
    for (int sz : {1, -1})
        for (int sy : {1, -1})
            for (int sx : {1, -1}) {
                pts.emplace_back(sx, sy, 2 * sz);
                pts.emplace_back(2 * sx, sy, 2 * sz);
                pts.emplace_back(sx, 2 * sy, 2 * sz);
                pts.emplace_back(sx, sy, 3 * sz);
            }
    return pts;
}

std::vector<int> Range(int a_first, int a_last) {
    std::vector<int> r;
    for (int i = a_first; i <= a_last; ++i)
        r.push_back(i);
    return r;
}

std::vector<int> Join(std::initializer_list<std::vector<int>> a_parts) {
    std::vector<int> r;
    for (const auto &p : a_parts)
        r.insert(r.end(), p.begin(), p.end());
    return r;
}

boost::dynamic_bitset<uint64_t> AllActiveBut(size_t a_size, std::initializer_list<int> a_off) {
    boost::dynamic_bitset<uint64_t> bits(a_size);
    bits.set();
    for (int i : a_off)
        bits.reset(i);
    return bits;
}

// Which of several points tied at the cut-off a query keeps depends on the
// tree's layout; the rest does not.
void ExpectCertainAndTied(const std::vector<int> &a_result, const std::vector<int> &a_certain,
                          const std::vector<int> &a_tied, int a_tiedWanted) {
    EXPECT_TRUE(std::is_sorted(a_result.begin(), a_result.end()));
    EXPECT_EQ(a_certain.size() + a_tiedWanted, a_result.size());
    for (int idx : a_certain)
        EXPECT_TRUE(std::count(a_result.begin(), a_result.end(), idx)) << idx;
    int tied = 0;
    for (int idx : a_tied)
        tied += static_cast<int>(std::count(a_result.begin(), a_result.end(), idx));
    EXPECT_EQ(a_tiedWanted, tied);
}

// The expected list up to points tied at equal distance from a_q: the
// same count and the same distances.
void ExpectSameUpToTies(const std::vector<int> &a_result, const std::vector<int> &a_expected,
                        const std::vector<Pt3d> &a_pts, const Pt3d &a_q) {
    const auto distances = [&](const std::vector<int> &a_idxs) {
        std::vector<double> d;
        for (int idx : a_idxs) {
            const Pt3d v = a_pts[idx] - a_q;
            d.push_back(v.x * v.x + v.y * v.y + v.z * v.z);
        }
        std::sort(d.begin(), d.end());
        return d;
    };
    EXPECT_TRUE(std::is_sorted(a_result.begin(), a_result.end()));
    EXPECT_EQ(distances(a_expected), distances(a_result));
}

} // namespace

TEST(PtSearch, NearestAndPerQuadrantInTheGridSet) {
    const std::vector<Pt3d> pts = GridSet();
    ASSERT_EQ(300u, pts.size());
    const auto search = PtSearch::New(true);
    EXPECT_TRUE(search->Is2D());
    search->SetPts(pts.data(), pts.size());
    struct Case {
        Pt3d pt;
        int count;
        bool quad;
        std::vector<int> expected;
    };
    const std::vector<Case> cases = {
        {{0.5, 0, 0}, 8, false, {0, 1, 2, 3, 4, 6, 40, 41}},
        {{0.5, 0, 0}, 4, true, {0, 1, 2, 3, 4, 5, 6, 7, 9, 11, 40, 41, 42, 43, 61, 63}},
        {{-3.6, 2.5, 0}, 8, false, {61, 65, 69, 73, 121, 125, 129, 133}},
        {{-3.6, 2.5, 0},
         4,
         true,
         {1, 5, 9, 61, 65, 69, 73, 77, 121, 125, 129, 133, 137, 181, 185, 189}},
        {{-1, 0, 0}, 4, true, {0, 1, 2, 3, 4, 5, 6, 7, 9, 11, 40, 41, 61, 63, 65, 67}},
        // A z far off changes nothing in 2-D.
        {{0.5, 0, 50}, 8, false, {0, 1, 2, 3, 4, 6, 40, 41}},
    };
    std::vector<int> result;
    for (const Case &c : cases) {
        for (int again = 0; again < 2; ++again) {
            search->NearestPts(c.pt, c.count, c.quad, result);
            EXPECT_EQ(c.expected, result) << c.pt << " quad " << c.quad;
        }
    }
    search->NearestPts({0.5, 0, 0}, 0, false, result);
    EXPECT_TRUE(result.empty());
    search->NearestPts({0.5, 0, 0}, 1000, false, result);
    EXPECT_EQ(Range(0, 299), result);
}

TEST(PtSearch, ActivityIsIgnoredUnlessItFitsAndHidesInactivePoints) {
    const std::vector<Pt3d> pts = GridSet();
    const auto search = PtSearch::New(true);
    std::vector<int> result;
    search->NearestPts({0.5, 0, 0}, 8, false, result);
    EXPECT_TRUE(result.empty()) << "no points yet";
    search->SetPts(pts.data(), pts.size());
    search->SetPtActivity(boost::dynamic_bitset<uint64_t>());
    search->NearestPts({0.5, 0, 0}, 8, false, result);
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4, 6, 40, 41}), result);
    search->SetPtActivity(AllActiveBut(pts.size(), {2, 40}));
    search->NearestPts({0.5, 0, 0}, 8, false, result);
    ExpectCertainAndTied(result, {0, 1, 3, 4, 6, 41}, {5, 7, 42, 43}, 2);
    EXPECT_EQ(AllActiveBut(pts.size(), {2, 40}), search->GetPtActivity());
    // Even at its own place an inactive point is not found.
    search->NearestPts(pts[2], 1, false, result);
    ASSERT_EQ(1u, result.size());
    EXPECT_NE(2, result[0]);
}

TEST(PtSearch, ThreeDimensionalNearestAndOctants) {
    const std::vector<Pt3d> layered = LayeredSet();
    auto search = PtSearch::New(false);
    EXPECT_FALSE(search->Is2D());
    search->SetPts(layered.data(), layered.size());
    std::vector<int> result;
    search->NearestPts({0, 0, 0}, 16, false, result);
    // The last four places go to four of the six tied at squared distance 5.
    ExpectCertainAndTied(result, {0, 1, 2, 3, 300, 301, 302, 303, 600, 601, 602, 603},
                         {4, 5, 6, 7, 40, 41}, 4);

    const std::vector<Pt3d> octant = OctantSet();
    search = PtSearch::New(false);
    search->SetPts(octant.data(), octant.size());
    const std::vector<int> expected =
        Join({Range(0, 12), Range(20, 24), Range(28, 32), {34}, Range(36, 43)});
    search->NearestPts({0, 0, 0}, 4, true, result);
    std::vector<int> again;
    search->NearestPts({0, 0, 0}, 4, true, again);
    EXPECT_EQ(result, again);
    ExpectSameUpToTies(result, expected, octant, {0, 0, 0});

    search->SetPtActivity(AllActiveBut(octant.size(), {2, 40}));
    search->NearestPts({0, 0, 0}, 4, true, result);
    ExpectSameUpToTies(result,
                       Join({{0, 1},
                             Range(3, 13),
                             Range(20, 24),
                             Range(28, 32),
                             {34},
                             Range(36, 39),
                             {41, 42, 43}}),
                       octant, {0, 0, 0});
    EXPECT_FALSE(std::count(result.begin(), result.end(), 2));
    EXPECT_FALSE(std::count(result.begin(), result.end(), 40));
}

TEST(PtSearch, WithinDistanceAndUniqueAdditions) {
    const std::vector<Pt3d> five = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {1, 1, 0}, {1, -1, 0}};
    const auto search = PtSearch::New(true);
    search->SetPts(five.data(), five.size());
    std::vector<int> result;
    search->PtsWithinDist(1, five[1], 0.99, result);
    EXPECT_TRUE(result.empty());
    search->PtsWithinDist(1, five[1], 1.0, result);
    std::sort(result.begin(), result.end());
    EXPECT_EQ((std::vector<int>{0, 2, 3, 4}), result);
    search->PtsWithinDist(2, five[2], 1.0, result);
    std::sort(result.begin(), result.end());
    EXPECT_EQ((std::vector<int>{1, 3, 4}), result);
    int idx = 0;
    EXPECT_FALSE(search->AddPtToVectorIfUnique({0, 1, 0}, 1.0, idx)) << "not a growing vector";

    const auto growing = std::make_shared<std::vector<Pt3d>>(five);
    const auto grower = PtSearch::New(true);
    grower->SetVectorThatGrows(growing);
    EXPECT_FALSE(grower->AddPtToVectorIfUnique({0, 1, 0}, 1.0, idx));
    EXPECT_EQ(0, idx);
    EXPECT_TRUE(grower->AddPtToVectorIfUnique({0, 1, 0}, 1e-9, idx));
    EXPECT_EQ(5, idx);
    EXPECT_EQ(6u, growing->size());
    grower->NearestPts({0, 1.1, 0}, 1, false, result);
    EXPECT_EQ(std::vector<int>{5}, result);
    // An inactive point does not count as a duplicate.
    grower->SetPtActivity(AllActiveBut(6, {5}));
    EXPECT_TRUE(grower->AddPtToVectorIfUnique({0, 1, 0}, 1e-9, idx));
    EXPECT_EQ(6, idx);
    grower->NearestPts({0, 1, 0}, 1, false, result);
    EXPECT_EQ(std::vector<int>{6}, result) << "added after the activity: active";
}

TEST(PtSearch, ZOfDataCountsOnlyIn3D) {
    const std::vector<Pt3d> pts = {{0, 0, 100}, {1, 0, 0}};
    for (bool is2d : {true, false}) {
        const auto search = PtSearch::New(is2d);
        search->SetPts(pts.data(), pts.size());
        std::vector<int> result;
        search->NearestPts({0.4, 0, 0}, 1, false, result);
        EXPECT_EQ(std::vector<int>{is2d ? 0 : 1}, result);
        search->NearestPtsExcludingPt(0, {0.4, 0, 0}, 1, false, result);
        EXPECT_EQ(std::vector<int>{1}, result);
    }
}
