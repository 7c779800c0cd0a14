#include "source/terrain/tin/ui/DlgTransformTin.h"

#include "Shared1/mfc/controls/ControlIds.h"
#include "Shared1/mfc/controls/EditJUVL.h"
#include "Shared1/mfc/controls/MessageRoutines.h"
#include "Shared1/mfc/controls/ModalDialog.h"
#include "source/terrain/tin/tinrecord.h"
#include "source/terrain/tin/tnTransformTins.h"
#include "support/CapturedMessages.h"
#include "support/PressOk.h"
#include "support/TinFixtures.h"

#include <QAbstractButton>
#include <QDialog>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using zyl::CDlgTransformTin;
using zyl::mfc::ModalDialogScript;

bool TransformEnabled(QDialog &dialog, int id) {
    return zyl::mfc::GetDlgItem(&dialog, id)->isEnabled();
}

void TransformClick(QDialog &dialog, int id) {
    QWidget *button = zyl::mfc::GetDlgItem(&dialog, id);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}

void TransformEnter(QDialog &dialog, int id, double value) {
    qobject_cast<zyl::CEditJUVLFloat *>(zyl::mfc::GetDlgItem(&dialog, id))->SetValue(value, -1);
}

class TransformTinDialog : public ::testing::Test {
  protected:
    void SetUp() override { tnTransformValues() = {}; }
    void TearDown() override {
        ModalDialogScript() = nullptr;
        zyl::mfc::MessageBoxFunctionSlot() = nullptr;
        tnDeleteAllTins(tnTinList());
        tnTransformValues() = {};
    }
    tinrecord *Tin(double x) {
        tinrecord *tin = tnNewTin(tnTinList(), false, nullptr);
        yvd_test::AddTinVertices(*tin, {{x, 0, 1}});
        return tin;
    }

    yvd_test::CapturedMessages messages;
};

TEST_F(TransformTinDialog, WithoutATinNothingOpens) {
    bool opened = false;
    ModalDialogScript() = [&](QDialog &) { opened = true; };
    zyl::tnRunTransformDialog();
    EXPECT_FALSE(opened);
    EXPECT_EQ(
        messages.Texts(),
        std::vector<std::string>{"No tin is currently defined in memory.  Open or create a tin."});
}

TEST_F(TransformTinDialog, RotatingTheActiveTinOfTwo) {
    tinrecord *first = Tin(1);
    tinrecord *active = Tin(1);
    tnSetActiveTin(active, tnTinList());
    std::vector<std::string> asked;
    zyl::mfc::MessageBoxFunctionSlot() = [&](zyl::mfc::MessageBoxRequest &request) {
        asked.push_back(request.text);
        return zyl::mfc::IDYES;
    };
    ModalDialogScript() = [](QDialog &dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Transform TIN");
        EXPECT_TRUE(TransformEnabled(dialog, CDlgTransformTin::IDC_SCALE_X));
        EXPECT_FALSE(TransformEnabled(dialog, CDlgTransformTin::IDC_ANGLE));
        TransformClick(dialog, CDlgTransformTin::IDC_ROTATE);
        EXPECT_FALSE(TransformEnabled(dialog, CDlgTransformTin::IDC_SCALE_X));
        EXPECT_TRUE(TransformEnabled(dialog, CDlgTransformTin::IDC_ANGLE));
        EXPECT_FALSE(TransformEnabled(dialog, CDlgTransformTin::IDC_POINT_X));
        TransformEnter(dialog, CDlgTransformTin::IDC_ANGLE, 90);
        TransformClick(dialog, CDlgTransformTin::IDC_ABOUT_GIVEN_POINT);
        EXPECT_TRUE(TransformEnabled(dialog, CDlgTransformTin::IDC_POINT_X));
        yvd_test::PressOk(dialog);
    };
    zyl::tnRunTransformDialog();
    EXPECT_EQ(asked, std::vector<std::string>{"Convert which TINs:"});
    EXPECT_NEAR(active->vertices.head->x, 0, 1e-12);
    EXPECT_NEAR(active->vertices.head->y, 1, 1e-12);
    EXPECT_EQ(first->vertices.head->x, 1);
    EXPECT_EQ(tnTransformValues().kind, tnTransformRotate);
    EXPECT_EQ(tnTransformValues().angle, 90);
    EXPECT_EQ(tnTransformValues().rotationPoint, tnRotateAboutGivenPoint);
}

} // namespace
