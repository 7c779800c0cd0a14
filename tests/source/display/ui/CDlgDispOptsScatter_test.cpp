#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/mfc/controls/MessageRoutines.h"
#include "Shared1/mfc/controls/ModalDialog.h"
#include "Shared1/mfc/controls/SpinButtonCtrlJUVL.h"
#include "Shared1/opengl/View.h"
#include "shared/mfc/ui/ColorButtonText.h"
#include "source/display/dpDisplayFlags.h"
#include "source/display/ui/CDlgDispOptsScatter.h"
#include "source/display/ui/CDlgDisplayOptions.h"
#include "source/scatter/scContourSettings.h"
#include "source/scatter/scDisplaySwitches.h"
#include "support/DialogScript.h"
#include "support/DisplayOptionsPage.h"
#include "support/PressOk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using yvd_test::DialogItem;
using yvd_test::IsDialogItemEnabled;

class ScatterPage : public ::testing::Test {
  protected:
    ScatterPage() {
        zyl::mfc::MessageBoxFunctionSlot() = [this](zyl::mfc::MessageBoxRequest &request) {
            messages.push_back(request.text);
            return 1;
        };
    }
    ~ScatterPage() override {
        zyl::mfc::MessageBoxFunctionSlot() = nullptr;
        zyl::mfc::ModalDialogScript() = nullptr;
        scGetDisplaySwitches() = savedSwitches;
        scContourSettings() = savedContours;
        dpClearDisplayFlags();
    }

    static bool Checked(QWidget &page, int id) {
        return DialogItem<QAbstractButton>(page, id)->isChecked();
    }
    static std::vector<int> EnabledContourControls(QWidget &page) {
        std::vector<int> enabled;
        for (const int id : {CDlgDispOptsScatter::kOptionsId, CDlgDispOptsScatter::kRadiusLabelId,
                             CDlgDispOptsScatter::kRadiusId, CDlgDispOptsScatter::kRadiusSpinId,
                             CDlgDispOptsScatter::kZMagLabelId, CDlgDispOptsScatter::kZMagId})
            if (IsDialogItemEnabled(page, id))
                enabled.push_back(id);
        return enabled;
    }

    zyl::opengl::View view;
    scDisplaySwitches savedSwitches = scGetDisplaySwitches();
    scScatterContourSettings savedContours = scContourSettings();
    std::vector<std::string> messages;
};

TEST_F(ScatterPage, ShowsTheSwitchesAndTheContourSettings) {
    scGetDisplaySwitches().pointNumbers.on = true;
    scGetDisplaySwitches().pointValues.color = zyl::Color4{10, 20, 30, 0};
    scContourSettings() = {true, 12, 7.5};
    CDlgDispOptsScatter page;
    ASSERT_TRUE(page.Create(nullptr));
    EXPECT_TRUE(Checked(page, CDlgDispOptsScatter::kSymbolsId));
    EXPECT_TRUE(Checked(page, CDlgDispOptsScatter::kNumbersId));
    EXPECT_FALSE(Checked(page, CDlgDispOptsScatter::kValuesId));
    EXPECT_EQ(DialogItem<zyl::CColorButtonText>(page, 1203)->GetColor(), 0x1E140Au);
    EXPECT_TRUE(Checked(page, CDlgDispOptsScatter::kContoursId));
    EXPECT_EQ(
        DialogItem<zyl::CSpinButtonCtrlJUVL>(page, CDlgDispOptsScatter::kRadiusSpinId)->GetPos(),
        12);
    EXPECT_EQ(DialogItem<QLineEdit>(page, CDlgDispOptsScatter::kZMagId)->text(), "7.5");
    EXPECT_EQ(EnabledContourControls(page).size(), 6u);

    // "All off" clears the boxes but leaves the contour controls enabled.
    DialogItem<QAbstractButton>(page, CDlgDispOptsScatter::kAllOffId)->click();
    EXPECT_FALSE(Checked(page, CDlgDispOptsScatter::kSymbolsId));
    EXPECT_FALSE(Checked(page, CDlgDispOptsScatter::kContoursId));
    EXPECT_EQ(EnabledContourControls(page).size(), 6u);
    // Clicking "Contours" itself enables and disables them.
    DialogItem<QAbstractButton>(page, CDlgDispOptsScatter::kContoursId)->click();
    DialogItem<QAbstractButton>(page, CDlgDispOptsScatter::kContoursId)->click();
    EXPECT_TRUE(EnabledContourControls(page).empty());
}

TEST_F(ScatterPage, OptionsWithoutAScatterSetShowsTheMessageWordForWord) {
    scContourSettings().showContours = true;
    CDlgDispOptsScatter page;
    ASSERT_TRUE(page.Create(nullptr));
    DialogItem<QAbstractButton>(page, CDlgDispOptsScatter::kOptionsId)->click();
    EXPECT_EQ(messages, std::vector<std::string>{
                            "You nust define a scatter set before setting its contour options."});
}

TEST_F(ScatterPage, OkAppliesThePageAndCancelChangesNothing) {
    const auto change = [](QWidget &page) {
        DialogItem<QAbstractButton>(page, CDlgDispOptsScatter::kAllOnId)->click();
        DialogItem<zyl::CSpinButtonCtrlJUVL>(page, CDlgDispOptsScatter::kRadiusSpinId)->SetPos(40);
        DialogItem<zyl::CColorButtonText>(page, 1201)->SetColor(0x0000FFu);
    };
    yvd_test::OnDisplayOptionsPage(" 2D Scatter Data", 3019,
                                   [&](CDlgDisplayOptions &dialog, QWidget &page) {
                                       change(page);
                                       dialog.reject();
                                   });
    EXPECT_FALSE(scGetDisplaySwitches().pointNumbers.on);
    EXPECT_FALSE(scContourSettings().showContours);
    EXPECT_EQ(scContourSettings().radius, 3);
    EXPECT_FALSE(dpIsRebuildAll());

    yvd_test::OnDisplayOptionsPage(" 2D Scatter Data", 3019,
                                   [&](CDlgDisplayOptions &dialog, QWidget &page) {
                                       change(page);
                                       yvd_test::PressOk(dialog);
                                   });
    EXPECT_TRUE(scGetDisplaySwitches().pointSymbols);
    EXPECT_TRUE(scGetDisplaySwitches().pointNumbers.on);
    EXPECT_TRUE(scGetDisplaySwitches().pointValues.on);
    EXPECT_EQ(scGetDisplaySwitches().pointNumbers.color, (zyl::Color4{255, 0, 0, 0}));
    EXPECT_TRUE(scContourSettings().showContours);
    EXPECT_EQ(scContourSettings().radius, 40);
    EXPECT_DOUBLE_EQ(scContourSettings().zMagnification, 50.0);
    EXPECT_TRUE(dpIsRebuildAll());
}

} // namespace
