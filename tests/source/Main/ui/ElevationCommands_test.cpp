#include "source/Main/ui/ElevationCommands.h"

#include "Shared1/mfc/controls/ModalDialog.h"
#include "shared/feature/fline.h"
#include "source/terrain/dem/DemList.h"
#include "source/terrain/dem/demrecord.h"

#include "support/FeatureCoverage.h"

#include <QDialog>
#include <gtest/gtest.h>

#include <vector>

namespace {

using zyl::CommandRouter;

class RecordedCmdUI : public zyl::CCmdUI {
  public:
    void Enable(bool on) override { enabled = on; }
    void SetCheck(bool) override {}
    void SetRadio(bool) override {}
    void SetText(const std::string &) override {}
    bool enabled = true;
};

// The elevation commands with their tail steps recorded, over a coverage
// holding a straight arc with one vertex.
class ElevationCommandsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        RegisterElevationCommands(router);
        router.runTailStep = [this](const zyl::CommandTailStep &step) {
            tail.push_back(step.kind);
        };
        arc = coverage.Arc({{0, 0, 2}, {5, 0, 99}, {10, 0, 4}});
    }
    void TearDown() override {
        feSetActiveCoverage(nullptr, false);
        zyl::dem::DeleteAllDems();
        zyl::mfc::ModalDialogScript() = nullptr;
    }
    bool Enabled(int id) {
        RecordedCmdUI ui;
        router.Update(id, ui);
        return ui.enabled;
    }
    double VertexZ() const {
        std::vector<fpointrec *> points;
        arc->GetFpoints(points, nullptr);
        return points[1]->Loc().z;
    }

    CommandRouter router;
    std::vector<zyl::CommandTailStep::Kind> tail;
    yvd_test::FeatureCoverage coverage;
    farcrec *arc = nullptr;
};

TEST_F(ElevationCommandsTest, EachCommandIsEnabledOnlyWithWhatItWorksOn) {
    EXPECT_FALSE(Enabled(40448)) << "no TIN";
    EXPECT_FALSE(Enabled(40463));
    EXPECT_FALSE(Enabled(41646)) << "no active coverage";
    feSetActiveCoverage(coverage.get(), false);
    EXPECT_TRUE(Enabled(41646));
    arc->SetSelected(1);
    EXPECT_FALSE(Enabled(40463)) << "no DEM";
    zyl::dem::SetActiveDem(zyl::dem::AddDem(
        std::make_shared<zyl::dem::demrecord>(2, 2, 10, 0, 10, 0, 10, 10, "grid", false), false));
    EXPECT_TRUE(Enabled(40463));
    EXPECT_EQ(router.Dispatch(40448), CommandRouter::Outcome::Disabled);
}

TEST_F(ElevationCommandsTest, InterpolateBetweenNodesChangesOnlySelectedArcs) {
    feSetActiveCoverage(coverage.get(), false);
    EXPECT_EQ(router.Dispatch(41646), CommandRouter::Outcome::Ran);
    EXPECT_EQ(VertexZ(), 99.0);
    arc->SetSelected(1);
    EXPECT_EQ(router.Dispatch(41646), CommandRouter::Outcome::Ran);
    EXPECT_EQ(VertexZ(), 3.0);
    EXPECT_TRUE(tail.empty()) << "no refresh follows";
}

TEST_F(ElevationCommandsTest, EditElevationsMarksTheProjectModifiedEvenWhenCancelled) {
    feSetActiveCoverage(coverage.get(), false);
    arc->SetSelected(1);
    zyl::dem::SetActiveDem(zyl::dem::AddDem(
        std::make_shared<zyl::dem::demrecord>(2, 2, 10, 0, 10, 0, 10, 10, "grid", false), false));
    int shown = 0;
    zyl::mfc::ModalDialogScript() = [&](QDialog &dialog) {
        ++shown;
        EXPECT_EQ(dialog.windowTitle().toStdString(), "Edit DEM Elevations");
        dialog.reject();
    };
    EXPECT_EQ(router.Dispatch(40463), CommandRouter::Outcome::Ran);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(tail, std::vector<zyl::CommandTailStep::Kind>{zyl::CommandTailStep::Modified});
}

} // namespace
