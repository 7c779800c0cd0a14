#include "source/Feature/ElevProfile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

namespace {

ElevProfile ProfileOf(const std::vector<double> &x, const std::vector<double> &z) {
    ElevProfile profile;
    for (std::size_t i = 0; i < x.size(); ++i)
        profile.push_back(epMakeProfilePoint(x[i], z[i]));
    return profile;
}

std::vector<double> EditedOf(const ElevProfile &profile) {
    std::vector<double> z;
    for (const Pt3d &point : profile)
        z.push_back(point.z);
    return z;
}

TEST(ElevProfile, PointsStartWithBothElevationsEqual) {
    const Pt3d point = epMakeProfilePoint(12.5, 3.0);
    EXPECT_EQ(epProfilePointDistance(point), 12.5);
    EXPECT_EQ(point.y, 3.0);
    EXPECT_EQ(point.z, 3.0);
}

TEST(ElevProfile, SmoothingFlattensRisesThenLowersHumps) {
    struct SmoothCase {
        const char *name;
        std::vector<double> x;
        std::vector<double> z;
        std::vector<double> smoothed;
    };
    const std::vector<SmoothCase> cases = {
        {"two points", {0, 1}, {0, 5}, {0, 5}},
        // Never rising: the first phase does nothing, the second brings each
        // point above its neighbours' chord down, one after the other.
        {"falling with humps", {0, 1, 2, 3}, {10, 9.9, 6, 3}, {10, 8, 5.5, 3}},
        {"valley stays", {0, 1, 2}, {5, 1, 5}, {5, 1, 5}},
        {"one rise", {0, 1, 2}, {4, 6, 2}, {4, 3, 2}},
        {"uneven spacing", {0, 1, 4}, {8, 7.9, 0}, {8, 6, 0}},
    };
    for (const SmoothCase &c : cases) {
        ElevProfile profile = ProfileOf(c.x, c.z);
        epSmoothProfile(profile);
        const std::vector<double> z = EditedOf(profile);
        ASSERT_EQ(z.size(), c.smoothed.size()) << c.name;
        for (std::size_t i = 0; i < z.size(); ++i)
            EXPECT_NEAR(z[i], c.smoothed[i], 1e-9) << c.name << " point " << i;
        for (std::size_t i = 0; i < z.size(); ++i)
            EXPECT_EQ(profile[i].y, c.z[i]) << "the built elevations stay";
    }
}

TEST(ElevProfile, InterpolationFillsOnlyBetweenSelectedPoints) {
    ElevProfile profile = ProfileOf({0, 1, 2, 3, 4, 5, 6}, {9, 1, 2, 3, 10, 0, 9});
    const std::set<int> selected = {1, 4, 6};
    epInterpolateBetweenSelected(profile, [&](int i) { return selected.count(i) > 0; });
    const std::vector<double> z = EditedOf(profile);
    EXPECT_EQ(z, (std::vector<double>{9, 1, 4, 7, 10, 9.5, 9}));

    ElevProfile stacked = ProfileOf({0, 0, 0}, {1, 5, 3});
    epInterpolateBetweenSelected(stacked, [](int i) { return i != 1; });
    EXPECT_EQ(EditedOf(stacked), (std::vector<double>{1, 1, 3}))
        << "points at one distance take the anchor's elevation instead of NaN";
}

} // namespace
