#include "source/Main/ui/TinCommands.h"

#include "shared/contours/ContourListRec.h"
#include "shared/feature/coveragerec.h"
#include "source/Feature/TinBoundaryToArcs.h"
#include "source/Main/frMouseTracking.h"
#include "source/display/dpDisplayFlags.h"
#include "support/CapturedMessages.h"
#include "support/FeatureCoverage.h"
#include "support/TinFixtures.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

struct TinCommandUi : zyl::CCmdUI {
    void Enable(bool on) override { enabled = on; }
    void SetCheck(bool) override {}
    void SetRadio(bool) override {}
    void SetText(const std::string &) override {}
    std::optional<bool> enabled;
};

class TinCommands : public ::testing::Test {
  protected:
    void SetUp() override {
        RegisterTinCommands(router);
        router.runTailStep = [this](const zyl::CommandTailStep &step) {
            tail.push_back(step.kind == zyl::CommandTailStep::DisplayGroup ? step.group
                                                                           : -step.kind);
        };
        frMouseTrackingHook() = [this](bool on) { tracking.push_back(on); };
    }
    void TearDown() override {
        frMouseTrackingHook() = nullptr;
        feSetActiveCoverage(nullptr, false);
        tnDeleteAllTins(tnTinList());
    }
    bool Enabled(int id) {
        TinCommandUi ui;
        router.Update(id, ui);
        return ui.enabled.value_or(true);
    }

    yvd_test::CapturedMessages messages;
    zyl::CommandRouter router;
    std::vector<int> tail;
    std::vector<bool> tracking;
};

TEST_F(TinCommands, UpdatesFollowTheTinsThereAre) {
    for (const int id : {40259, 40176, 40282, 40364, 40186, 32769, 40191, 40484, 40195, 40196,
                         40481, 40202, 41591, 40205, 40206, 40207}) {
        EXPECT_TRUE(router.IsAvailable(id)) << id;
        EXPECT_FALSE(Enabled(id)) << id;
    }
    tinrecord *first = tnNewTin(tnTinList(), false, nullptr);
    tnSetActiveTin(first, tnTinList());
    EXPECT_TRUE(Enabled(40186));
    EXPECT_FALSE(Enabled(40364));
    EXPECT_FALSE(Enabled(40202));
    yvd_test::AddTinLattice(*first, 2, [](int, int) { return 0; });
    EXPECT_TRUE(Enabled(40364));
    tnNewTin(tnTinList(), false, nullptr);
    EXPECT_TRUE(Enabled(40202));
}

TEST_F(TinCommands, InterpolateToFeatureObjectsTakesTheActiveCoverage) {
    tinrecord *tin = tnNewTin(tnTinList(), false, nullptr);
    tnSetActiveTin(tin, tnTinList());
    yvd_test::AddTinLattice(*tin, 3, [](int i, int j) { return i + 2 * j; });
    yvd_test::FeatureCoverage coverage;
    EXPECT_FALSE(Enabled(41591));
    fpointrec *node = coverage.Node({1, 1, 0});
    feSetActiveCoverage(coverage.get(), false);
    ASSERT_TRUE(Enabled(41591));
    EXPECT_EQ(router.Dispatch(41591), zyl::CommandRouter::Outcome::Ran);
    EXPECT_DOUBLE_EQ(node->location.z, 3);
}

TEST_F(TinCommands, SplitFlowRedrawsTheTinAndBreaklinesPauseMouseTracking) {
    tinrecord *tin = tnNewTin(tnTinList(), false, nullptr);
    tnSetActiveTin(tin, tnTinList());
    yvd_test::AddTinLattice(*tin, 2, [](int, int) { return 0; });
    EXPECT_EQ(router.Dispatch(40364), zyl::CommandRouter::Outcome::Ran);
    EXPECT_EQ(tail, (std::vector<int>{97, -zyl::CommandTailStep::Redraw,
                                      -zyl::CommandTailStep::Modified}));
    EXPECT_TRUE(tracking.empty());
    router.Dispatch(40195);
    EXPECT_EQ(tracking, (std::vector<bool>{false, true}));
}

TEST_F(TinCommands, RemoveFlatTrianglesRunsOnlyOnATinWithTriangles) {
    tinrecord *tin = tnNewTin(tnTinList(), false, nullptr);
    tnSetActiveTin(tin, tnTinList());
    EXPECT_EQ(router.Dispatch(40481), zyl::CommandRouter::Outcome::Failed);
    EXPECT_TRUE(tail.empty());
    // One flat triangle among lower ones gets a vertex below its centroid
    // and the refinement leaves it within the surface's tolerance.
    const auto made = yvd_test::AddTinVertices(
        *tin, {{0, 0, 5}, {1, 2, 5}, {2, 0, 5}, {-1, 2, 3}, {3, 2, 3}, {1, -2, 3}});
    yvd_test::AddTinTriangles(*tin, made, {{0, 1, 2}, {0, 3, 1}, {1, 4, 2}, {2, 5, 0}});
    EXPECT_EQ(router.Dispatch(40481), zyl::CommandRouter::Outcome::Ran);
    EXPECT_GE(tin->vertices.count, 7);
    EXPECT_EQ(tail.front(), 97);
    EXPECT_EQ(tracking.size(), 4u);
    yvd_test::ExpectTinInvariants(*tin);
}

TEST_F(TinCommands, ContoursToFeatureWaitsForTheTinsContours) {
    tinrecord *tin = tnNewTin(tnTinList(), false, nullptr);
    tnSetActiveTin(tin, tnTinList());
    yvd_test::AddTinLattice(*tin, 2, [](int, int) { return 0; });
    EXPECT_FALSE(Enabled(40205));
    tin->contours = std::make_unique<ContourListRec>();
    ContourListRec::Loop line;
    line.points = {{0, 0.5, 3}, {1, 0.5, 3}};
    tin->contours->values.push_back({3.0, {line}});
    tin->contours->sorted = true;
    ASSERT_TRUE(Enabled(40205));
    EXPECT_EQ(router.Dispatch(40205), zyl::CommandRouter::Outcome::Ran);
    const zyl::coveragerec *made = feGetActiveCoverage();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->name, "new coverage");
    EXPECT_EQ(made->arclist.numfarcs, 1);
    feDeleteCoverage(feGetActiveCoverage(), &feCoverageList());
}

TEST_F(TinCommands, BoundaryToFeatureOutlinesTheActiveTinInTheActiveCoverage) {
    yvd_test::FeatureCoverage coverage;
    feSetActiveCoverage(coverage.get(), false);
    EXPECT_FALSE(Enabled(40206));
    feTinBoundaryToArcs();
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"There is no TIN in memory!"}));
    tinrecord *tin = tnNewTin(tnTinList(), false, nullptr);
    tnSetActiveTin(tin, tnTinList());
    yvd_test::AddTinLattice(*tin, 3, [](int, int) { return 0; });
    dpClearDisplayFlags();
    tracking.clear();
    EXPECT_EQ(router.Dispatch(40206), zyl::CommandRouter::Outcome::Ran);
    EXPECT_EQ(tracking, (std::vector<bool>{false, true}));
    EXPECT_EQ(coverage->arclist.numfarcs, 8) << "one arc per boundary edge";
    EXPECT_EQ(coverage->NumNodes(), 8);
    EXPECT_GE(coverage->polylist.numfpolys, 1);
    EXPECT_TRUE(dpGetDisplayFlag(95));
    feSetActiveCoverage(nullptr, false);
    EXPECT_EQ(router.Dispatch(40206), zyl::CommandRouter::Outcome::Ran);
    EXPECT_EQ(messages.Texts().back(), "There is no active coverage.");
}

} // namespace
