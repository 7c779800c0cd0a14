#pragma once
// A project shown in local feet that the reprojection dialog, played by the
// test, moves to local metres; everything it made is taken down again.
#include "Shared1/feedback/FeedbackHooks.h"
#include "Shared1/latlon/LaGetReprojection.h"
#include "Shared1/latlon/LaICoordSys.h"
#include "Shared1/latlon/LaLatlon.h"
#include "shared/general/gnSetProgress.h"
#include "source/Hydrology/BasinFlags.h"
#include "source/Hydrology/ValueGrids.h"
#include "source/terrain/dem/DemList.h"
#include "source/terrain/dem/demrecord.h"
#include "support/CapturedMessages.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace yvd_test {

inline zyl::LaCoordinateSystem LocalSystem(int16_t a_unit) {
    zyl::LaCoordinateSystem system;
    system.SetLocal(a_unit);
    return system;
}

// No local system converts into it.
inline zyl::LaCoordinateSystem Geographic() {
    zyl::LaCoordinateSystem system;
    system.SetProjection(GmMakeProjection(GM_PRJ_GEO, GM_DATUM_WGS_84, GM_PRJ_UNIT_ARC_DEGREES));
    return system;
}

constexpr double kFootInMetres = 1200.0 / 3937.0;

// A progress control that shows nothing; the texts go to the status prompt.
class SilentProgressControl : public zyl::feedback::ProgressControl {
  public:
    void SetRange(int, int) override {}
    void SetPosition(int) override {}
    bool Show(bool) override { return false; }
};

class ReprojectionTest : public ::testing::Test {
  public:
    // What the dialog was asked, call by call.
    struct DialogCall {
        zyl::LaCoordinateSystem from;
        bool wholeProject = false;
    };

    void SetUp() override {
        LaGetLatlon().SetCurrentCoordSys(LocalSystem(GM_PRJ_UNIT_US_FEET));
        zyl::LaReprojectionDialogSlot() = [this](zyl::LaCoordinateSystem &a_from,
                                                 zyl::LaCoordinateSystem &a_to,
                                                 bool a_wholeProject) {
            dialogCalls.push_back({a_from, a_wholeProject});
            if (!answerOk)
                return 0;
            a_from = LocalSystem(GM_PRJ_UNIT_US_FEET);
            a_to = LocalSystem(GM_PRJ_UNIT_METERS);
            LaGetLatlon().SetCurrentCoordSys(a_to);
            return 1;
        };
        gnSetProgressWindow(std::make_shared<SilentProgressControl>());
        zyl::feedback::StatusTextHook = [this](const char *a_text, bool a_given, int) {
            if (!a_given)
                return;
            // Without the percentage that follows the text.
            std::string text(a_text);
            text = text.substr(0, text.rfind(" ("));
            if (statusTexts.empty() || statusTexts.back() != text)
                statusTexts.push_back(text);
        };
    }
    void TearDown() override {
        zyl::LaReprojectionDialogSlot() = nullptr;
        gnSetProgressWindow(nullptr);
        zyl::feedback::StatusTextHook = nullptr;
        zyl::dem::DeleteAllDems();
        dmFreeFlowGrids();
        dmFreeSoilTypeGrid();
        dmFreeLandUseGrid();
        tinBasinsComputed = featureBasinsComputed = 0;
        LaGetLatlon().SetCurrentCoordSys(LocalSystem(GM_PRJ_UNIT_METERS));
    }

    // A DEM of cols x rows cells at spacing 10 from the origin, elevation
    // col * 100 + row, all active.
    std::shared_ptr<zyl::dem::demrecord> AddDem(int a_cols, int a_rows, bool a_drainage = false) {
        auto dem = std::make_shared<zyl::dem::demrecord>(a_rows, a_cols, 10.0 * (a_cols - 1), 0,
                                                         10.0 * (a_rows - 1), 0, 10, 10, "Hills",
                                                         a_drainage);
        for (int col = 0; col < a_cols; ++col)
            for (int row = 0; row < a_rows; ++row)
                dem->cells[col][row].SetElevation(static_cast<float>(col * 100 + row));
        dem->GetCoordSys()->ChangeCoordSys(LocalSystem(GM_PRJ_UNIT_US_FEET));
        return zyl::dem::AddDem(dem, false);
    }

    bool answerOk = true;
    std::vector<DialogCall> dialogCalls;
    // The texts of the status prompt in order, each run of one text once.
    std::vector<std::string> statusTexts;
    CapturedMessages messages;
};

} // namespace yvd_test
