#include "source/Main/FrameDeleteServices.h"

#include "shared/datasets/Gages.h"
#include "shared/general/gen_messages.h"
#include "source/Main/frameDelete.h"
#include "source/terrain/dem/DemEditGrids.h"
#include "source/terrain/dem/DemList.h"
#include "source/terrain/tin/tinrecord.h"
#include "support/FeatureCoverage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The program's data behind Delete All and Delete Selection, with the user's
// answers played by the test.
class ProgramDelete : public ::testing::Test {
  protected:
    void SetUp() override {
        gnGetMessageHooks().askOkCancel = [this](const std::string &question, bool) {
            questions.push_back(question);
            return answerOk;
        };
        gnGetMessageHooks().beep = [this] { ++beeps; };
    }
    void TearDown() override {
        gnGetMessageHooks() = {};
        tnDeleteAllTins(tnTinList());
        zyl::dem::DeleteAllDems();
        gaDeleteAllGages();
    }
    std::vector<std::string> questions;
    bool answerOk = true;
    int beeps = 0;
};

TEST_F(ProgramDelete, DeleteAllOfTheTerrainKeepsEverythingOnCancel) {
    tnNewActiveTin();
    zyl::dem::AddDem(dem_edit_test::GridDem({"1 2", "3 4"}), false);
    answerOk = false;
    frameDeleteAll();
    EXPECT_EQ(questions.size(), 1u);
    EXPECT_EQ(tnTinList().count, 1);
    EXPECT_EQ(zyl::dem::DemCount(), 1u);

    answerOk = true;
    frameDeleteAll();
    EXPECT_EQ(tnTinList().count, 0);
    EXPECT_EQ(tnGetActiveTin(), nullptr);
    EXPECT_EQ(zyl::dem::DemCount(), 0u);
}

TEST_F(ProgramDelete, WithoutAnyoneToAnswerNothingIsDeleted) {
    gnGetMessageHooks().askOkCancel = nullptr;
    tnNewActiveTin();
    frameDeleteAll();
    EXPECT_EQ(tnTinList().count, 1);
}

TEST_F(ProgramDelete, SelectedGagesGoAndNothingSelectedBeeps) {
    gaCreateGage();
    gaCreateGage()->selected = true;
    frameDeleteSelection();
    EXPECT_EQ(gaGetGageCount(), 1);
    EXPECT_EQ(beeps, 0);
    frameDeleteSelection();
    EXPECT_EQ(gaGetGageCount(), 1);
    EXPECT_EQ(beeps, 1);
}

TEST_F(ProgramDelete, SelectedArcsGoAndAllArcsTakeTheirNodesAlong) {
    yvd_test::FeatureCoverage coverage;
    farcrec *first = coverage.Arc({{0, 0, 0}, {1, 0, 0}});
    coverage.Arc({{1, 0, 0}, {1, 1, 0}});
    feSetActiveCoverage(coverage.get(), false);
    first->selected = 1;
    frameDeleteSelection();
    EXPECT_EQ(coverage.Arcs(), 1);

    coverage->arclist.list->selected = 1;
    frameDeleteSelection();
    EXPECT_EQ(coverage.Arcs(), 0);
    EXPECT_EQ(coverage.Nodes(), 0);
    EXPECT_EQ(questions.size(), 2u);
    feSetActiveCoverage(nullptr, false);
}

} // namespace
