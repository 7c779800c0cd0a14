#include "Shared1/mfc/controls/ComboBoxJUVL.h"
#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/mfc/controls/ModalDialog.h"
#include "shared/mfc/ui/ColorButtonText.h"
#include "source/display/gl/EFilmLoopClock.h"
#include "source/display/ui/CDlgFilmLoopClock.h"
#include "support/DialogScript.h"

#include <QImage>
#include <QOpenGLWidget>
#include <gtest/gtest.h>

#include <memory>

using namespace yvd_test;
using zyl::mfc::GetDlgItem;
using zyl::mfc::ModalDialogScript;

namespace {

// The clock's dialog holds an OpenGL preview, so it runs on a real display.
class ClockDialog : public ::testing::Test {
  protected:
    ~ClockDialog() override { ModalDialogScript() = nullptr; }
};

TEST_F(ClockDialog, TheClockDialogSwitchesItsControlsAndTakesTheProgressChoices) {
    auto clock = std::make_shared<zyl::EFilmLoopClock>("Clock Test");
    clock->visible = false;
    clock->showbar = false;
    clock->bartype = zyl::EFilmLoopClock::Dial;
    bool running = false;
    ModalDialogScript() = [&](QDialog &dialog) {
        running = static_cast<zyl::CDlgFilmLoopClock &>(dialog).IsPreviewRunning();
        EXPECT_EQ(dialog.windowTitle().toStdString(), "Clock Options");
        const int progress[] = {zyl::CDlgFilmLoopClock::kBarTypeId,
                                zyl::CDlgFilmLoopClock::kBarSizeId,
                                zyl::CDlgFilmLoopClock::kColorButtonId};
        for (int id : progress)
            EXPECT_FALSE(IsDialogItemEnabled(dialog, id)) << id;
        EXPECT_FALSE(IsDialogItemEnabled(dialog, CDlgLegend::kFontButtonId));
        // The time switch leaves the place alone.
        EXPECT_TRUE(IsDialogItemEnabled(dialog, CDlgLegend::kLocationId));

        ClickDialogCheckBox(dialog, zyl::CDlgFilmLoopClock::kShowBarId);
        for (int id : progress)
            EXPECT_TRUE(IsDialogItemEnabled(dialog, id)) << id;
        ClickDialogCheckBox(dialog, CDlgLegend::kDisplayId);
        EXPECT_TRUE(IsDialogItemEnabled(dialog, CDlgLegend::kFontButtonId));

        auto *type = DialogItem<zyl::CComboBoxJUVL>(dialog, zyl::CDlgFilmLoopClock::kBarTypeId);
        EXPECT_EQ(type->itemText(0).toStdString(), "Circluar Progress Type");
        EXPECT_EQ(type->itemText(1).toStdString(), "Horizonral Progress Type");
        type->SetCurSel(zyl::EFilmLoopClock::VerticalBar);
        TypeIntoDialogItem(dialog, zyl::CDlgFilmLoopClock::kBarSizeId, "40");
        DialogItem<zyl::CColorButton>(dialog, zyl::CDlgFilmLoopClock::kColorButtonId)
            ->SetColor(0x00FF00);
        QTest::keyClick(&dialog, Qt::Key_Return);
        EXPECT_FALSE(static_cast<zyl::CDlgFilmLoopClock &>(dialog).IsPreviewRunning());
    };
    zyl::CDlgFilmLoopClock dialog(clock);
    EXPECT_EQ(dialog.DoModal(), zyl::mfc::IDOK);
    EXPECT_TRUE(running);
    EXPECT_TRUE(clock->showbar);
    EXPECT_TRUE(clock->visible);
    EXPECT_EQ(clock->bartype, zyl::EFilmLoopClock::VerticalBar);
    EXPECT_EQ(clock->barsize, 40);
    EXPECT_EQ(clock->barcolor, (zyl::Color4{0, 255, 0, 0}));
}

TEST_F(ClockDialog, CancellingTheClockDialogStopsThePreviewAndKeepsTheClock) {
    auto clock = std::make_shared<zyl::EFilmLoopClock>("Clock Test");
    ModalDialogScript() = [&](QDialog &dialog) {
        ClickDialogCheckBox(dialog, zyl::CDlgFilmLoopClock::kShowBarId);
        DialogItem<zyl::CComboBoxJUVL>(dialog, zyl::CDlgFilmLoopClock::kBarTypeId)->SetCurSel(2);
        QTest::keyClick(&dialog, Qt::Key_Escape);
        EXPECT_FALSE(static_cast<zyl::CDlgFilmLoopClock &>(dialog).IsPreviewRunning());
    };
    zyl::CDlgFilmLoopClock dialog(clock);
    EXPECT_EQ(dialog.DoModal(), zyl::mfc::IDCANCEL);
    EXPECT_FALSE(clock->showbar);
    EXPECT_EQ(clock->bartype, zyl::EFilmLoopClock::Dial);
}

TEST_F(ClockDialog, TheClockOptionsRunTheDialogOnTheSharedClockOnceInstalled) {
    flmInstallFilmLoopClockDialog();
    bool ran = false;
    ModalDialogScript() = [&](QDialog &dialog) {
        ran = dynamic_cast<zyl::CDlgFilmLoopClock *>(&dialog) != nullptr;
        QTest::keyClick(&dialog, Qt::Key_Escape);
    };
    flmGetFilmLoopClock()->EditOptions();
    zyl::FilmLoopClockDialogHook() = nullptr;
    EXPECT_TRUE(ran);
}

TEST_F(ClockDialog, ThePreviewDrawsTheChosenDialAndItsPhaseGoesRoundIn150Paints) {
    auto clock = std::make_shared<zyl::EFilmLoopClock>("Clock Test");
    clock->showbar = true;
    clock->bartype = zyl::EFilmLoopClock::Dial;
    clock->barsize = 100;
    clock->barcolor = zyl::Color4{255, 0, 0, 0};
    ModalDialogScript() = [&](QDialog &dialog) {
        auto &clockDialog = static_cast<zyl::CDlgFilmLoopClock &>(dialog);
        auto *preview = DialogItem<QOpenGLWidget>(dialog, zyl::CDlgFilmLoopClock::kPreviewId);
        // The dial fills its box from (3, 3); left of its centre it shows the bar colour.
        QImage picture = preview->grabFramebuffer();
        EXPECT_EQ(picture.pixelColor(23, 53), QColor(255, 0, 0));
        const double phase = clockDialog.GetPreviewPhase();
        EXPECT_GT(phase, 0);
        for (int paint = 0; paint < 150; ++paint)
            preview->grabFramebuffer();
        EXPECT_NEAR(clockDialog.GetPreviewPhase(), phase, 1e-9);

        ClickDialogCheckBox(dialog, zyl::CDlgFilmLoopClock::kShowBarId);
        picture = preview->grabFramebuffer();
        EXPECT_NE(picture.pixelColor(23, 53), QColor(255, 0, 0));
        QTest::keyClick(&dialog, Qt::Key_Escape);
    };
    zyl::CDlgFilmLoopClock dialog(clock);
    dialog.DoModal();
}

} // namespace
