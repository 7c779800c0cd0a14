#include "source/display/ui/seInstallSelectionLineTrack.h"

#include "Shared1/mfc/controls/GraphicsWindow.h"
#include "shared/graphics/ui/GlCanvasWidget.h"
#include "source/display/seTriangleSelection.h"

#include <QMdiArea>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class SelectionLineWindow : public zyl::CGraphicsWindow {
  protected:
    void DrawScene() override {}
};

TEST(SelectionLineTrack, TheLineFollowsTheMouseToTheRelease) {
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "the gl tier runs under Xvfb";
    QMdiArea area;
    area.resize(400, 300);
    area.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
    auto *window = new SelectionLineWindow;
    ASSERT_TRUE(window->Create("Graphics", &area));
    QCoreApplication::processEvents();
    seInstallSelectionLineTrack();
    QWindow *topLevel = area.windowHandle();
    const auto at = [&](int x, int y) { return window->Canvas().mapTo(&area, QPoint(x, y)); };

    QTest::mousePress(topLevel, Qt::LeftButton, {}, at(30, 40));
    QTimer::singleShot(0, [&] {
        QTest::mouseMove(topLevel, at(120, 90));
        QTest::mouseRelease(topLevel, Qt::LeftButton, {}, at(120, 90));
    });
    Pt2i end;
    ASSERT_TRUE(seTrackSelectionLineHook()(Pt2i(30, 40), end));
    EXPECT_EQ(end, Pt2i(120, 90));

    // No button held: no line.
    EXPECT_FALSE(seTrackSelectionLineHook()(Pt2i(30, 40), end));
    seTrackSelectionLineHook() = nullptr;
}

} // namespace
