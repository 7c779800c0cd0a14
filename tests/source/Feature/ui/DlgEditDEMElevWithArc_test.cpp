#include "source/Feature/ui/DlgEditDEMElevWithArc.h"

#include "Shared1/mfc/controls/ControlIds.h"
#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/mfc/controls/MessageRoutines.h"
#include "Shared1/mfc/controls/ModalDialog.h"
#include "shared/feature/FeatureAttributes.h"
#include "shared/feature/fline.h"
#include "shared/general/ui/DlgAskMe.h"
#include "source/Hydrology/TopazResults.h"
#include "source/terrain/dem/DemList.h"
#include "source/terrain/dem/demrecord.h"
#include "support/FeatureCoverage.h"
#include "support/ScratchProfile.h"

#include "../../../support/PressOk.h"

#include <QLineEdit>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using zyl::CDlgEditDEMElevWithArc;
using zyl::CDlgEditElevProfile;

constexpr char topazWarning[] = "Rerun TOPAZ after completing ALL of your elevation edits to "
                                "recompute flow directions and accumulations or results could be "
                                "misleading.";

// An active DEM of five columns and three rows of 10 by 10 cells, cell
// (c, r) at elevation 100 + c + 10 r, and an arc along its middle row.
class DlgEditDEMElevWithArcTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dem = zyl::dem::AddDem(
            std::make_shared<zyl::dem::demrecord>(3, 5, 40, 0, 20, 0, 10, 10, "grid", false),
            false);
        for (int col = 0; col < 5; ++col)
            for (int row = 0; row < 3; ++row)
                dem->cells[col][row].SetElevation(float(100 + col + 10 * row));
        zyl::dem::SetActiveDem(dem);
        road = coverage.Arc({{0, 10, 0}, {20, 10, 0}, {40, 10, 0}});
        zyl::mfc::MessageBoxFunctionSlot() = [this](zyl::mfc::MessageBoxRequest &request) {
            messages.push_back(request.text);
            return zyl::mfc::IDOK;
        };
    }
    void TearDown() override {
        dmTopazResultsPresent() = false;
        zyl::dem::DeleteAllDems();
        zyl::mfc::ModalDialogScript() = nullptr;
        zyl::mfc::MessageBoxFunctionSlot() = zyl::mfc::ShowQtMessageBox;
    }
    // Runs the dialog on the arc: `user` plays it before `ok` decides how it
    // ends; prompts are answered with the offset.
    int Run(CDlgEditDEMElevWithArc &dialog, const std::function<void(QWidget &)> &user, bool ok,
            const char *offset = "0") {
        zyl::mfc::ModalDialogScript() = [&, offset](QDialog &shown) {
            if (dynamic_cast<zyl::CDlgAskMe *>(&shown)) {
                qobject_cast<QLineEdit *>(zyl::mfc::GetDlgItem(&shown, zyl::CDlgAskMe::IDC_VALUE))
                    ->setText(offset);
                yvd_test::PressOk(shown);
                return;
            }
            user(shown);
            if (ok)
                yvd_test::PressOk(shown);
        };
        return dialog.DoModal();
    }
    static void Press(QWidget &dialog, int id) {
        QTest::mouseClick(zyl::mfc::GetDlgItem(&dialog, id), Qt::LeftButton);
    }
    std::vector<float> MiddleRow() const {
        std::vector<float> row;
        for (int col = 0; col < 5; ++col)
            row.push_back(dem->cells[col][1].elevation);
        return row;
    }

    yvd_test::ScratchProfile settings;
    std::shared_ptr<zyl::dem::demrecord> dem;
    yvd_test::FeatureCoverage coverage;
    farcrec *road = nullptr;
    std::vector<std::string> messages;
};

TEST_F(DlgEditDEMElevWithArcTest, ProfileSpreadsTheArcOverItsCells) {
    CDlgEditDEMElevWithArc dialog(road, false);
    Run(
        dialog, [](QWidget &) {}, false);
    EXPECT_EQ(dialog.windowTitle().toStdString(), "Edit DEM Elevations");
    EXPECT_EQ(dialog.GetCells(),
              (std::vector<DemCellIndex>{{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}}));
    std::vector<double> distances;
    std::vector<double> elevations;
    for (const Pt3d &point : dialog.GetProfile()) {
        distances.push_back(point.x);
        elevations.push_back(point.y);
    }
    EXPECT_EQ(distances, (std::vector<double>{0, 10, 20, 30, 40}));
    EXPECT_EQ(elevations, (std::vector<double>{110, 111, 112, 113, 114}));
}

TEST_F(DlgEditDEMElevWithArcTest, OkWritesTheCellsAndWarnsOnceAboutTopaz) {
    dmTopazResultsPresent() = true;
    for (bool ok : {false, true}) {
        CDlgEditDEMElevWithArc dialog(road, false);
        Run(
            dialog, [](QWidget &shown) { Press(shown, CDlgEditElevProfile::IDC_OFFSET); }, ok,
            "-5");
    }
    EXPECT_EQ(MiddleRow(), (std::vector<float>{105, 106, 107, 108, 109}));
    EXPECT_EQ(dem->cells[0][0].elevation, 100.0f);
    EXPECT_EQ(messages, std::vector<std::string>{topazWarning});
    EXPECT_FALSE(dmTopazResultsPresent());
}

TEST_F(DlgEditDEMElevWithArcTest, WithoutAnArcItTakesTheOneSelectedArc) {
    farcrec *other = coverage.Arc({{0, 0, 0}, {40, 0, 0}});
    feSetActiveCoverage(coverage.get(), false);
    const std::vector<std::pair<std::vector<farcrec *>, std::string>> selections = {
        {{}, "An arc must be selected in order to edit elevations."},
        {{road, other}, "Only one arc can be selected in order to edit DEM elevations."},
        {{other}, ""},
    };
    for (const auto &[selected, message] : selections) {
        road->SetSelected(0);
        other->SetSelected(0);
        for (farcrec *arc : selected)
            arc->SetSelected(1);
        messages.clear();
        CDlgEditDEMElevWithArc dialog(nullptr, false);
        const int result = Run(
            dialog, [](QWidget &) {}, message.empty());
        if (message.empty()) {
            EXPECT_EQ(result, zyl::mfc::IDOK);
            EXPECT_EQ(dialog.GetCells().front(), DemCellIndex(0, 0));
        } else {
            EXPECT_EQ(result, zyl::mfc::IDCANCEL);
        }
        EXPECT_EQ(messages,
                  message.empty() ? std::vector<std::string>{} : std::vector<std::string>{message});
    }
    feSetActiveCoverage(nullptr, false);
}

TEST_F(DlgEditDEMElevWithArcTest, SnapLowersTheCrossingCellOfARoadwayOnly) {
    zyl::coveragerec *culverts =
        feNewFeatureCoverage(&feCoverageList(), false, nullptr, false, "culverts", 25);
    farcrec *culvert = feNewArcFromPointVector(culverts, {{25, 0, 0}, {25, 20, 0}});
    culvert->atts->type = 48;
    for (int roadType : {0, 47}) {
        road->atts->type = roadType;
        CDlgEditDEMElevWithArc dialog(road, true);
        Run(
            dialog,
            [](QWidget &shown) {
                EXPECT_TRUE(zyl::mfc::GetDlgItem(&shown, CDlgEditElevProfile::IDC_SNAP_ROADWAY)
                                ->isVisible());
                Press(shown, CDlgEditElevProfile::IDC_SNAP_ROADWAY);
            },
            false);
        std::vector<double> edited;
        for (const Pt3d &point : dialog.GetProfile())
            edited.push_back(point.z);
        const std::vector<double> snapped = {110, 111, 112, 110, 114};
        const std::vector<double> unchanged = {110, 111, 112, 113, 114};
        EXPECT_EQ(edited, roadType == 47 ? snapped : unchanged) << "arc type " << roadType;
    }
    feDeleteCoverage(culverts, &feCoverageList());
}

} // namespace
