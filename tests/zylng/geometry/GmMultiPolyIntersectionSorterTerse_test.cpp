#include "zylng/geometry/GmMultiPolyIntersectionSorterTerse.h"

#include "support/KernelLogLines.h"

#include <gtest/gtest.h>

using zyl::GmMultiPolyIntersectorData;
using zyl::ix;

namespace {

struct Sorted {
    std::vector<int> polyids;
    std::vector<double> tvalues;
    std::vector<Pt3d> pts;
};

Sorted Sort(GmMultiPolyIntersectorData &a_data) {
    Sorted out{{42}, {42}, {}};
    zyl::GmMultiPolyIntersectionSorterTerse().Sort(&a_data, out.polyids, out.tvalues, out.pts,
                                                   1e-13);
    return out;
}

GmMultiPolyIntersectorData Data(const std::vector<std::pair<int, double>> &a_entries,
                                std::set<int> a_polys1 = {}, std::set<int> a_polys2 = {}) {
    GmMultiPolyIntersectorData data;
    for (const auto &[poly, t] : a_entries)
        data.m_ixs.push_back({Pt3d(t * 10, 0, 0), poly, t});
    data.m_polys1 = std::move(a_polys1);
    data.m_polys2 = std::move(a_polys2);
    return data;
}

} // namespace

TEST(GmMultiPolyIntersectionSorterTerse, WorkedLists) {
    struct Case {
        const char *what;
        GmMultiPolyIntersectorData data;
        std::vector<int> polyids;
        std::vector<double> tvalues;
    };
    const Case cases[] = {
        {"crossing a shared edge",
         Data({{1, 1.0 / 22}, {2, 0.5}, {1, 0.5}, {2, 21.0 / 22}}),
         {1, 2, -1},
         {1.0 / 22, 0.5, 21.0 / 22}},
        {"two polygons touched at one shared corner", Data({{1, 0.5}, {2, 0.5}}), {}, {}},
        {"one corner of one polygon", Data({{1, 0.5}}), {1, -1}, {0.5, 0.5}},
        {"inside 3 to the edge shared with 5",
         Data({{3, 0}, {3, 1}, {5, 1}}, {3}, {3, 5}),
         {3, -1},
         {0, 1}},
        {"wholly inside", Data({{3, 0}, {3, 1}}, {3}, {3}), {3, -1}, {0, 1}},
    };
    for (Case c : cases) {
        const Sorted out = Sort(c.data);
        EXPECT_EQ(out.polyids, c.polyids) << c.what;
        EXPECT_EQ(out.tvalues, c.tvalues) << c.what;
    }
}

TEST(GmMultiPolyIntersectionSorterTerse, PointsAreNotPadded) {
    GmMultiPolyIntersectorData data = Data({{1, 0.1}, {2, 0.5}});
    const Sorted out = Sort(data);
    EXPECT_EQ(out.polyids, (std::vector<int>{1, 2, -1}));
    EXPECT_EQ(out.tvalues, (std::vector<double>{0.1, 0.5, 0.5}));
    EXPECT_EQ(out.pts.size(), 2u);
}

TEST(GmMultiPolyIntersectionSorterTerse, RunsOfOnePolygonAlternateWithNone) {
    GmMultiPolyIntersectorData data =
        Data({{2, 0.1}, {2, 0.2}, {2, 0.3}, {1, 0.4}, {1, 0.5}}, {}, {1});
    const Sorted out = Sort(data);
    EXPECT_EQ(out.polyids, (std::vector<int>{2, -1, 2, 1, -1}));
}

TEST(GmMultiPolyIntersectionSorterTerse, SharedEdgeKeepsThePolygonOnTheRight) {
    // Two unit squares sharing the edge y = 0 from x 0 to 1: 1 above, 2 below.
    GmMultiPolyIntersectorData data;
    data.m_points = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {1, -1}, {0, -1}};
    data.m_polys = {{0, 1, 2, 3}, {0, 5, 4, 1}};
    for (int poly : {1, 2})
        data.m_ixs.push_back({Pt3d(0, 0, 0), poly, 0.0});
    for (int poly : {1, 2})
        data.m_ixs.push_back({Pt3d(1, 0, 0), poly, 1.0});
    GmMultiPolyIntersectorData back = data;
    for (ix &entry : back.m_ixs)
        entry.m_pt.x = 1 - entry.m_pt.x;
    EXPECT_EQ(Sort(data).polyids, (std::vector<int>{2, -1}))
        << "travelling +x, polygon 2 is on the right";
    EXPECT_EQ(Sort(back).polyids, (std::vector<int>{1, -1})) << "travelling -x, polygon 1";
}

TEST(GmMultiPolyIntersectionSorterTerse, DegenerateListsLogEachStep) {
    const yvd_test::KernelLogLines log;
    GmMultiPolyIntersectorData empty;
    const Sorted out = Sort(empty);
    EXPECT_TRUE(out.polyids.empty());
    const std::vector<std::string> expected{"ZY_ENSURE_TRUE_VOID(m_d->m_ixs.size() > 1) failed",
                                            "ZY_ENSURE_TRUE_VOID(m_d->m_ixs.size() > 1) failed",
                                            "ZY_ENSURE_TRUE_VOID(m_d->m_ixs.size() > 1) failed",
                                            "ZY_ENSURE_TRUE_VOID(!m_d->m_ixs.empty()) failed",
                                            "ZY_ENSURE_TRUE_VOID(!a_polyids.empty()) failed"};
    EXPECT_EQ(log.Messages(), expected);
}
