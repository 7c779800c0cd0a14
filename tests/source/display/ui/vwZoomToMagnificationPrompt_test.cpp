#include "Shared1/mfc/controls/ModalDialog.h"
#include "Shared1/opengl/View.h"
#include "shared/general/ui/DlgAskMe.h"
#include "shared/view/vwViewTransform.h"
#include "source/Preferences/stZMagnificationPref.h"
#include "source/display/ui/vwZoomToMagnificationPrompt.h"
#include "support/PressOk.h"
#include "support/ScratchProfile.h"

#include <QLineEdit>
#include <gtest/gtest.h>

#include <string>

namespace {

class ZMagnificationPrompt : public ::testing::Test {
  protected:
    ~ZMagnificationPrompt() override { zyl::mfc::ModalDialogScript() = nullptr; }

    yvd_test::ScratchProfile profile;
    zyl::opengl::View view;
};

} // namespace

TEST_F(ZMagnificationPrompt, OkSetsTheViewAndThePreference) {
    vwSetZMagnification(2.0);
    std::string title;
    zyl::mfc::ModalDialogScript() = [&title](QDialog &dialog) {
        title = dialog.windowTitle().toStdString();
        qobject_cast<QLineEdit *>(zyl::mfc::GetDlgItem(&dialog, zyl::CDlgAskMe::IDC_VALUE))
            ->setText("5");
        yvd_test::PressOk(dialog);
    };
    EXPECT_FALSE(vwZoomToMagnificationPrompt());
    EXPECT_EQ(title, "Z Magnification");
    EXPECT_DOUBLE_EQ(vwGetZMagnification(), 5.0);
    EXPECT_DOUBLE_EQ(stGetZMagnificationPref(), 5.0);
}

TEST_F(ZMagnificationPrompt, CancelChangesNothing) {
    vwSetZMagnification(2.0);
    stSetZMagnificationPref(3.0);
    zyl::mfc::ModalDialogScript() = [](QDialog &dialog) {
        qobject_cast<QLineEdit *>(zyl::mfc::GetDlgItem(&dialog, zyl::CDlgAskMe::IDC_VALUE))
            ->setText("7");
        dialog.reject();
    };
    EXPECT_TRUE(vwZoomToMagnificationPrompt());
    EXPECT_DOUBLE_EQ(vwGetZMagnification(), 2.0);
    EXPECT_DOUBLE_EQ(stGetZMagnificationPref(), 3.0);
}
