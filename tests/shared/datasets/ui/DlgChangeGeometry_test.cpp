#include "Shared1/latlon/Transformers.h"
#include "Shared1/mfc/controls/DialogJUVL.h"
#include "Shared1/mfc/controls/EditJUVL.h"
#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/mfc/controls/MessageRoutines.h"
#include "Shared1/mfc/controls/ModalDialog.h"
#include "shared/datasets/ui/DlgChangeGeometry.h"

#include "../../../support/PressOk.h"

#include <QRadioButton>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using zyl::transformer::CDlgChangeGeometry;

class DlgChangeGeometryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        zyl::mfc::MessageBoxFunctionSlot() = [this](zyl::mfc::MessageBoxRequest &request) {
            m_messages.push_back(request.text);
            return zyl::mfc::IDOK;
        };
    }
    void TearDown() override {
        zyl::mfc::MessageBoxFunctionSlot() = nullptr;
        zyl::mfc::ModalDialogScript() = nullptr;
    }

    std::vector<std::string> m_messages;
};

// The user types a zero y scale and leaves the edit, then presses OK.
TEST_F(DlgChangeGeometryTest, ZeroScaleIsResetToOne) {
    CDlgChangeGeometry dialog(nullptr, "Transform Mesh");
    zyl::mfc::ModalDialogScript() = [](QDialog &dialog) {
        auto &shown = static_cast<CDlgChangeGeometry &>(dialog);
        auto *edit = static_cast<zyl::CEditJUVLFloat *>(shown.GetDlgItem(3968));
        edit->SetValue(0.0, 2);
        Q_EMIT edit->editingFinished();
        EXPECT_EQ(edit->GetValue(), 1.0);
        yvd_test::PressOk(shown);
    };
    ASSERT_EQ(dialog.DoModal(), zyl::mfc::IDOK);
    EXPECT_EQ(m_messages,
              std::vector<std::string>{
                  "A Y scale equal to zero is invalid.  The scale has been reset to 1.0"});
    EXPECT_EQ(dialog.m_values.scaleY, 1.0);
    EXPECT_EQ(dialog.windowTitle().toStdString(), "Transform Mesh");
}

TEST_F(DlgChangeGeometryTest, RotateBuildsAQuarterTurn) {
    CDlgChangeGeometry dialog(nullptr, "Transform Mesh");
    zyl::mfc::ModalDialogScript() = [](QDialog &dialog) {
        auto &shown = static_cast<CDlgChangeGeometry &>(dialog);
        EXPECT_FALSE(shown.GetDlgItem(4197)->isEnabled());
        static_cast<QRadioButton *>(shown.GetDlgItem(3823))->click();
        EXPECT_TRUE(shown.GetDlgItem(4197)->isEnabled());
        EXPECT_FALSE(shown.GetDlgItem(3935)->isEnabled());
        static_cast<zyl::CEditJUVLFloat *>(shown.GetDlgItem(4197))->SetValue(90.0, 2);
        static_cast<zyl::CEditJUVLFloat *>(shown.GetDlgItem(4246))->SetValue(10.0, 2);
        static_cast<zyl::CEditJUVLFloat *>(shown.GetDlgItem(4264))->SetValue(20.0, 2);
        yvd_test::PressOk(shown);
    };
    ASSERT_EQ(dialog.DoModal(), zyl::mfc::IDOK);
    Pt3d point(12, 20, 0);
    dialog.GetTransform()->Transform(point);
    EXPECT_NEAR(point.x, 10, 1e-9);
    EXPECT_NEAR(point.y, 22, 1e-9);
    EXPECT_EQ(dialog.m_frame, 1);
}

} // namespace
