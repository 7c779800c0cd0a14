#include "Shared1/latlon/CovCoordSys.h"

#include "Shared1/latlon/LaLatlon.h"
#include "Shared1/latlon/LaProjectionFiles.h"
#include "shared/feature/coveragerec.h"
#include "support/ListTransforms.h"
#include "support/LocalDisplayTest.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A coverage with its isolated points and nodes, which the test owns.
struct TestCoverage {
    TestCoverage(const std::vector<Pt3d> &points, const std::vector<Pt3d> &nodes) {
        Fill(coverage.pointlist, points);
        Fill(coverage.nodelist, nodes);
    }

    // Every location, isolated points first, each list from head to tail.
    std::vector<Pt3d> Locations() const {
        std::vector<Pt3d> locations;
        for (const fpointlisttype *list : {&coverage.pointlist, &coverage.nodelist})
            for (const fpointrec *point = list->list; point; point = point->next)
                locations.push_back(point->location);
        return locations;
    }

    zyl::latlon::CovCoordSys &Holder() { return *coverage.coordsys; }

    std::vector<std::unique_ptr<fpointrec>> records;
    zyl::coveragerec coverage;

  private:
    void Fill(fpointlisttype &list, const std::vector<Pt3d> &locations) {
        fpointrec **link = &list.list;
        for (const Pt3d &location : locations) {
            records.push_back(std::make_unique<fpointrec>());
            records.back()->location = location;
            *link = records.back().get();
            link = &records.back()->next;
            ++list.numfpoints;
        }
    }
};

const std::vector<Pt3d> kPoints{{1, 2, 3}, {4, 5, 6}};
const std::vector<Pt3d> kNodes{{7, 8, 9}, {10, 11, 12}, {13, 14, 15}};
const std::vector<Pt3d> kAll{kPoints[0], kPoints[1], kNodes[0], kNodes[1], kNodes[2]};

class CovCoordSysTest : public yvd_test::LocalDisplayTest {};

} // namespace

TEST_F(CovCoordSysTest, PointsRunFromIsolatedPointsToNodesHeadToTail) {
    TestCoverage test(kPoints, kNodes);
    test.Holder().SaveNativeCoords();
    std::vector<Pt3d> saved;
    test.Holder().GetSavedCoords(saved);
    EXPECT_EQ(kAll, saved);

    test.Holder().TransformCoords(std::make_shared<yvd_test::ReversingTransform>());
    EXPECT_EQ(std::vector<Pt3d>(kAll.rbegin(), kAll.rend()), test.Locations());

    test.Holder().RestoreNativeCoords();
    EXPECT_EQ(kAll, test.Locations());
}

TEST_F(CovCoordSysTest, RestoresAsManyPointsAsWereSaved) {
    for (size_t savedCount : {0, 2, 4, 5, 7}) {
        SCOPED_TRACE(savedCount);
        TestCoverage test(kPoints, kNodes);
        std::vector<Pt3d> saved;
        for (size_t i = 0; i < savedCount; ++i)
            saved.emplace_back(100.0 + i, 0, 0);
        test.Holder().SetSavedCoords(saved);
        test.Holder().RestoreNativeCoords();
        std::vector<Pt3d> expected = kAll;
        std::copy_n(saved.begin(), std::min(savedCount, kAll.size()), expected.begin());
        EXPECT_EQ(expected, test.Locations());
    }
}

TEST_F(CovCoordSysTest, SavesNothingWithoutPoints) {
    struct Case {
        std::vector<Pt3d> points, nodes;
    };
    for (const Case &lists : {Case{{}, {}}, Case{kPoints, {}}, Case{{}, kNodes}}) {
        TestCoverage test(lists.points, lists.nodes);
        test.Holder().SaveNativeCoords();
        std::vector<Pt3d> saved;
        test.Holder().GetSavedCoords(saved);
        EXPECT_EQ(test.Locations(), saved);
        EXPECT_EQ(!saved.empty(), test.Holder().HasSavedCoords());
    }
}

TEST_F(CovCoordSysTest, SwitchingTheDisplayBackGivesTheExactNativeCoordinates) {
    const std::vector<Pt3d> native{{-111.660833, 40.244444, 1387}, {-111.5, 40.5, 1000}};
    TestCoverage test({native[0]}, {native[1]});
    test.Holder().ChangeCoordSys(zyl::csGeo());

    LaGetLatlon().SetCurrentCoordSys(zyl::csUTM());
    const std::vector<Pt3d> inUtm = test.Locations();
    EXPECT_NEAR(443793, inUtm[0].x, 1);
    LaGetLatlon().SetCurrentCoordSys(zyl::csSPCS());
    EXPECT_NE(inUtm, test.Locations());
    LaGetLatlon().SetCurrentCoordSys(zyl::csUTM());
    EXPECT_EQ(inUtm, test.Locations());
    std::vector<Pt3d> saved;
    test.Holder().GetSavedCoords(saved);
    EXPECT_EQ(native, saved);

    LaGetLatlon().SetCurrentCoordSys(zyl::csGeo());
    EXPECT_EQ(native, test.Locations());
    EXPECT_FALSE(test.Holder().HasSavedCoords());
}

TEST_F(CovCoordSysTest, AFailedTransformLeavesThePointsAsTheyWere) {
    TestCoverage test(kPoints, kNodes);
    auto failing = std::make_shared<yvd_test::FailingTransform>();
    EXPECT_FALSE(test.Holder().TryTransformCoords(failing));
    EXPECT_FALSE(failing->m_failed);
    EXPECT_EQ(kAll, test.Locations());
}

TEST_F(CovCoordSysTest, NamesItsCoverage) {
    TestCoverage test({}, {});
    for (const char *name : {"Drainage", ""}) {
        test.coverage.name = name;
        EXPECT_EQ("coverage \"" + std::string(name) + "\"", test.Holder().Description());
        EXPECT_EQ("Unable to reproject coverage \"" + std::string(name) + "\".",
                  test.Holder().ReprojectErrorText());
    }
}
