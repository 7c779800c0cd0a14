#include "Shared1/mfc/controls/ComboBoxJUVL.h"
#include "Shared1/mfc/controls/EditJUVL.h"
#include "Shared1/mfc/controls/ListCtrlJUVL.h"
#include "Shared1/mfc/controls/ModalDialog.h"
#include "Shared1/mfc/controls/TabDialogJUVL.h"
#include "Shared1/opengl/View.h"
#include "shared/graphics/gl/grLighting.h"
#include "source/display/dpDrawingGrid.h"
#include "source/display/dpLightingPageRules.h"
#include "source/display/ui/CDlgDispOptsDrawingGrid.h"
#include "source/display/ui/CDlgDispOptsLightingOpts.h"
#include "source/display/ui/CDlgDisplayOptions.h"
#include "support/DialogScript.h"

#include <QImage>
#include <QOpenGLWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>

namespace {

// The lighting page holds an OpenGL preview, so it runs on a real display.
class LightingPage : public ::testing::Test {
  protected:
    ~LightingPage() override {
        zyl::mfc::ModalDialogScript() = nullptr;
        // The preview's view went with the page.
        view.MakeCurrent();
        before.Apply();
    }

    zyl::opengl::View view;
    const EDispOptsSettings before;
};

QOpenGLWidget *Preview(QWidget &page) {
    return yvd_test::DialogItem<QOpenGLWidget>(page, dpLightingPage::kPreview);
}

TEST_F(LightingPage, ShowsTheLightAndAClickOutsideTheSpherePutsItOnTheEdge) {
    grSetLights(true, false, 0.4, 0.6, {0.0f, 0.0f}, false, 0.0, 0, true, 0, nullptr);
    CDlgDispOptsLightingOpts page;
    page.resize(300, 400);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    using yvd_test::DialogItem;
    EXPECT_TRUE(DialogItem<QCheckBox>(page, dpLightingPage::kUseLight)->isChecked());
    EXPECT_DOUBLE_EQ(DialogItem<zyl::CEditJUVLFloat>(page, dpLightingPage::kAmbient)->GetValue(),
                     0.4);
    EXPECT_TRUE(yvd_test::IsDialogItemEnabled(page, dpLightingPage::kAmbientSlider));

    // The sphere is drawn lit: its middle is neither the background nor
    // black; the light's point is green.
    QOpenGLWidget *preview = Preview(page);
    const int w = preview->width(), h = preview->height();
    QImage picture = preview->grabFramebuffer();
    const QColor middle = picture.pixelColor(w / 2 + 20, h / 2 + 20);
    EXPECT_GT(middle.red(), 60) << w << "x" << h;
    EXPECT_EQ(picture.pixelColor(w / 2, h / 2), QColor(0, 255, 0));

    QTest::mouseClick(preview, Qt::LeftButton, {}, QPoint(w - 1, h / 2));
    const dpLightPoint placed = page.Record().m_ptLightPos;
    const double angle = std::atan2(h / 2.0 - h / 2, (w - 1) - w / 2.0);
    EXPECT_NEAR(placed.x, std::cos(angle) * 0.999, 1e-6);
    EXPECT_NEAR(placed.y, std::sin(angle) * 0.999, 1e-6);
    EXPECT_FLOAT_EQ(page.Record().m_ptLightDisplay.x, static_cast<float>(w - 1));

    // Without the light: its controls off and a silhouette, hollow inside.
    yvd_test::ClickDialogCheckBox(page, dpLightingPage::kUseLight);
    EXPECT_FALSE(yvd_test::IsDialogItemEnabled(page, dpLightingPage::kSmooth));
    EXPECT_FALSE(yvd_test::IsDialogItemEnabled(page, dpLightingPage::kAmbient));
    picture = preview->grabFramebuffer();
    EXPECT_EQ(picture.pixelColor(w / 2 + 20, h / 2 + 20), picture.pixelColor(2, 2));

    ASSERT_TRUE(page.UpdateData(true));
    page.OnOK();
    EXPECT_FALSE(grIsLightingOn());
}

TEST_F(LightingPage, TheGridPageKeepsItsValuesWhicheverPageWasShownFirst) {
    g_gridspacing = 10.0;
    const bool wasOn = grIsLightingOn();
    zyl::mfc::ModalDialogScript() = [](QDialog &shown) {
        auto &dialog = static_cast<CDlgDisplayOptions &>(shown);
        auto &list =
            *yvd_test::DialogItem<zyl::CListCtrlJUVL>(dialog, CDlgDisplayOptions::kPageListId);
        list.SelectItem(0, true); // " Drawing Grid"
        yvd_test::DialogItem<zyl::CEditJUVLFloat>(*dialog.PageArea(3026),
                                                  CDlgDispOptsDrawingGrid::kSpacingId)
            ->SetValue(7.5, 2);
        list.SelectItem(1, true); // " Lighting Options"
        ASSERT_TRUE(QTest::qWaitForWindowExposed(
            yvd_test::DialogItem<QOpenGLWidget>(*dialog.PageArea(3025), dpLightingPage::kPreview)));
        // Control ids repeat between pages: each is found in its page's area.
        yvd_test::DialogItem<QCheckBox>(*dialog.PageArea(3025), dpLightingPage::kUseLight)->click();
        dialog.accept();
    };
    dpOpenDisplayOptions(3);
    EXPECT_DOUBLE_EQ(g_gridspacing, 7.5);
    EXPECT_NE(grIsLightingOn(), wasOn);
}

} // namespace
