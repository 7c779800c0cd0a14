#include "source/terrain/tin/ui/DlgTinOptions.h"

#include "Shared1/mfc/controls/ControlIds.h"
#include "Shared1/mfc/controls/EditJUVL.h"
#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/mfc/controls/ModalDialog.h"
#include "source/terrain/tin/tnOptions.h"
#include "source/terrain/tin/ui/tnOptionPrompts.h"
#include "support/PressOk.h"
#include "support/ScratchProfile.h"

#include <QAbstractButton>
#include <QDialog>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using zyl::CDlgTinOptions;
using zyl::mfc::ModalDialogScript;

template <class W> W *TinItem(QDialog &dialog, int id) {
    return qobject_cast<W *>(zyl::mfc::GetDlgItem(&dialog, id));
}

bool Checked(QDialog &dialog, int id) { return TinItem<QAbstractButton>(dialog, id)->isChecked(); }

bool Enabled(QDialog &dialog, int id) { return zyl::mfc::GetDlgItem(&dialog, id)->isEnabled(); }

// Clicks the button on its text: a button stretched by the layout reacts
// only there.
void Click(QDialog &dialog, int id) {
    QWidget *button = zyl::mfc::GetDlgItem(&dialog, id);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}

void Type(QDialog &dialog, int id, const char *text) {
    auto *edit = TinItem<zyl::CEditJUVLFloat>(dialog, id);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

class TinOptionsDialog : public ::testing::Test {
  protected:
    void SetUp() override { tnOptions() = {}; }
    void TearDown() override {
        ModalDialogScript() = nullptr;
        tnOptions() = {};
    }
    yvd_test::ScratchProfile profile;
};

} // namespace

TEST_F(TinOptionsDialog, ShowsTheOptionsAndOkKeepsEachZValueForItsMode) {
    tnOptions().defaultZ = 12.5;
    tnOptions().digitizingZ = 3;
    tnOptions().confirmZ = false;
    tnOptions().bias = 7;
    ModalDialogScript() = [](QDialog &dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Tin Options");
        EXPECT_TRUE(Checked(dialog, CDlgTinOptions::IDC_NON_DIGITIZING));
        EXPECT_EQ(TinItem<zyl::CEditJUVLFloat>(dialog, CDlgTinOptions::IDC_Z_VALUE)->GetValue(),
                  12.5);
        EXPECT_FALSE(Checked(dialog, CDlgTinOptions::IDC_CONFIRM_Z));
        EXPECT_TRUE(Checked(dialog, CDlgTinOptions::IDC_RETRIANGULATE));
        EXPECT_TRUE(Checked(dialog, CDlgTinOptions::IDC_ANGLE_OPTIMIZATION));
        EXPECT_TRUE(Checked(dialog, CDlgTinOptions::IDC_BREAKLINE_FROM_TIN));
        EXPECT_EQ(
            TinItem<zyl::CEditJUVLFloat>(dialog, CDlgTinOptions::IDC_MAX_EDGE_LENGTH)->GetValue(),
            10000);
        EXPECT_TRUE(Enabled(dialog, CDlgTinOptions::IDC_CONFIRM_Z));
        EXPECT_FALSE(Enabled(dialog, CDlgTinOptions::IDC_BIAS));

        Click(dialog, CDlgTinOptions::IDC_DIGITIZING);
        for (const int id :
             {CDlgTinOptions::IDC_RETRIANGULATE, CDlgTinOptions::IDC_ADJUST_BOUNDARY,
              CDlgTinOptions::IDC_CONFIRM_Z, CDlgTinOptions::IDC_INTERPOLATE_INTERIOR,
              CDlgTinOptions::IDC_EXTRAPOLATE_EXTERIOR})
            EXPECT_FALSE(Enabled(dialog, id)) << id;
        Type(dialog, CDlgTinOptions::IDC_Z_VALUE, "-4.25");
        // The disabled bias edit shows another value, which angle
        // optimization does not take.
        Type(dialog, CDlgTinOptions::IDC_BIAS, "99");
        Type(dialog, CDlgTinOptions::IDC_FILTER_ANGLE, "30");
        Click(dialog, CDlgTinOptions::IDC_BREAKLINE_FROM_ARCS);
        yvd_test::PressOk(dialog);
    };
    zyl::tnRunTinOptionsDialog();
    const TinOptions &options = tnOptions();
    EXPECT_TRUE(options.digitizingMode);
    EXPECT_EQ(options.digitizingZ, -4.25);
    EXPECT_EQ(options.defaultZ, 12.5);
    EXPECT_EQ(options.bias, 7);
    EXPECT_EQ(options.triangleOptimizationType, 1);
    EXPECT_EQ(options.maxFilterAngle, 30);
    EXPECT_EQ(options.breaklineInterpolationMethod, 1);
    EXPECT_FALSE(options.confirmZ);

    // Opening again shows the digitizing z; area optimization takes the bias.
    ModalDialogScript() = [](QDialog &dialog) {
        EXPECT_TRUE(Checked(dialog, CDlgTinOptions::IDC_DIGITIZING));
        EXPECT_EQ(TinItem<zyl::CEditJUVLFloat>(dialog, CDlgTinOptions::IDC_Z_VALUE)->GetValue(),
                  -4.25);
        Click(dialog, CDlgTinOptions::IDC_NON_DIGITIZING);
        Click(dialog, CDlgTinOptions::IDC_AREA_OPTIMIZATION);
        EXPECT_TRUE(Enabled(dialog, CDlgTinOptions::IDC_BIAS));
        EXPECT_TRUE(Enabled(dialog, CDlgTinOptions::IDC_CONFIRM_Z));
        Type(dialog, CDlgTinOptions::IDC_BIAS, "2.5");
        yvd_test::PressOk(dialog);
    };
    zyl::tnRunTinOptionsDialog();
    EXPECT_FALSE(options.digitizingMode);
    EXPECT_EQ(options.defaultZ, -4.25) << "edit 6 held the digitizing z when switched";
    EXPECT_EQ(options.digitizingZ, -4.25);
    EXPECT_EQ(options.triangleOptimizationType, 0);
    EXPECT_EQ(options.bias, 2.5);
}

TEST_F(TinOptionsDialog, CancelChangesNothing) {
    ModalDialogScript() = [](QDialog &dialog) {
        Click(dialog, CDlgTinOptions::IDC_CONFIRM_Z);
        Click(dialog, CDlgTinOptions::IDC_DIGITIZING);
        Type(dialog, CDlgTinOptions::IDC_DUPLICATE_TOLERANCE, "5");
        QTest::keyClick(&dialog, Qt::Key_Escape);
    };
    zyl::tnRunTinOptionsDialog();
    EXPECT_FALSE(tnOptions().digitizingMode);
    EXPECT_TRUE(tnOptions().confirmZ);
    EXPECT_EQ(tnOptions().duplicateVertexTolerance, 1e-6);
}

TEST_F(TinOptionsDialog, PromptsChangeTheirOptionOnlyOnOk) {
    struct Case {
        bool (*ask)();
        double TinOptions::*option;
        const char *title;
    };
    const Case cases[] = {
        {tnAskFilterAngle, &TinOptions::maxFilterAngle, "Maximum filter angle"},
        {tnAskDuplicateTolerance, &TinOptions::duplicateVertexTolerance,
         "Duplicate Vertex Tolerance"},
    };
    for (const Case &k : cases) {
        const double before = tnOptions().*k.option;
        std::string title;
        ModalDialogScript() = [&title](QDialog &dialog) {
            title = dialog.windowTitle().toStdString();
            auto *edit = dialog.findChild<zyl::CEditJUVLFloat *>();
            ASSERT_NE(edit, nullptr);
            edit->setFocus();
            edit->selectAll();
            QTest::keyClicks(edit, "45");
            QTest::keyClick(&dialog, Qt::Key_Escape);
        };
        EXPECT_FALSE(k.ask());
        EXPECT_EQ(title, k.title);
        EXPECT_EQ(tnOptions().*k.option, before);
        ModalDialogScript() = [](QDialog &dialog) {
            auto *edit = dialog.findChild<zyl::CEditJUVLFloat *>();
            ASSERT_NE(edit, nullptr);
            edit->setFocus();
            edit->selectAll();
            QTest::keyClicks(edit, "45");
            yvd_test::PressOk(dialog);
        };
        EXPECT_TRUE(k.ask());
        EXPECT_EQ(tnOptions().*k.option, 45);
    }
}
