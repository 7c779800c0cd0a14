#include "source/Main/ui/MdiApp.h"

#include "Shared1/fonts/Font.h"
#include "Shared1/mfc/controls/ScreenSize.h"
#include "shared/mfc/ResourceTables.h"
#include "source/Main/ui/MainYVDFrame.h"
#include "support/ScratchProfile.h"

#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(MdiApp, StartsTheFrameWithItsGraphicsWindowAndSwitchesTheMenuOnRequest) {
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "the gl tier runs under Xvfb";
    yvd_test::ScratchProfile profile;
    setenv("XDG_STATE_HOME", profile.Folder().Path().c_str(), 1);
    ScreenSizeSeam() = [](int &width, int &height) {
        width = 1280;
        height = 1024;
    };
    int argc = 1;
    char name[] = "yvd";
    char *argv[] = {name, nullptr};
    {
        zyl::CMdiApp app(argc, argv);
        ASSERT_TRUE(app.InitInstance());
        ASSERT_NE(app.Frame(), nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(app.Frame()));
        EXPECT_NE(app.Frame()->GraphicsWindow(), nullptr);
        EXPECT_TRUE(app.Frame()->IsStartupFinished());
        const QList<QAction *> items = app.Frame()->menuBar()->actions();
        // The program's own menu of the terrain data module.
        ASSERT_EQ(items.size(), 8);

        app.OnThreadMessage(1125, 0x10000);
        for (QAction *item : items)
            EXPECT_FALSE(item->isEnabled());
        app.OnThreadMessage(1125, 1);
        for (QAction *item : items)
            EXPECT_TRUE(item->isEnabled());
    }
    ScreenSizeSeam() = nullptr;
    zyl::mfc::ProgramResources().Clear();
    unsetenv("XDG_STATE_HOME");
}

} // namespace

namespace {

TEST(MdiApp, DisplaySetUpMakesTheDefaultFontArialOfEightPoints) {
    ASSERT_TRUE(appInitDisplay());
    const double dpi = QGuiApplication::primaryScreen()->logicalDotsPerInchY();
    EXPECT_STREQ(zyl::DefaultLogFont.lfFaceName, "Arial");
    EXPECT_EQ(zyl::DefaultLogFont.lfHeight, -std::lround(8.0 * std::lround(dpi) / 72.0));
    EXPECT_EQ(zyl::DefaultLogFont.lfWeight, 400);
}

} // namespace
