#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/mfc/controls/ModalDialog.h"
#include "Shared1/mfc/controls/SliderCtrlJUVL.h"
#include "source/display/ui/CDlgTransparencyOptionsYVD.h"
#include "support/DialogScript.h"
#include "support/PressOk.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace {

using yvd_test::DialogItem;

TEST(TransparencyOptions, ShowsTheCallersTitleAndGivesTheChosenPercentage) {
    CDlgTransparencyOptionsYVD dialog(35, "Set Feature Polygon Transparency");
    zyl::mfc::ModalDialogScript() = [](QDialog &shown) {
        EXPECT_EQ(shown.windowTitle(), "Set Feature Polygon Transparency");
        auto *slider =
            DialogItem<zyl::CSliderCtrlJUVL>(shown, zyl::CDlgArcGISTransparency::kSliderId);
        EXPECT_EQ(slider->value(), 35);
        slider->setValue(80);
        EXPECT_EQ(DialogItem<QLabel>(shown, zyl::CDlgArcGISTransparency::kValueLabelId)->text(),
                  "80%");
        yvd_test::PressOk(shown);
    };
    EXPECT_EQ(dialog.DoModal(), zyl::mfc::IDOK);
    EXPECT_EQ(dialog.GetTransparency(), 80);

    CDlgTransparencyOptionsYVD cancelled(35, "Image Transparency");
    zyl::mfc::ModalDialogScript() = [](QDialog &shown) {
        DialogItem<zyl::CSliderCtrlJUVL>(shown, zyl::CDlgArcGISTransparency::kSliderId)
            ->setValue(10);
    };
    EXPECT_EQ(cancelled.DoModal(), zyl::mfc::IDCANCEL);
    EXPECT_EQ(cancelled.GetTransparency(), 35);
    zyl::mfc::ModalDialogScript() = nullptr;
}

} // namespace
