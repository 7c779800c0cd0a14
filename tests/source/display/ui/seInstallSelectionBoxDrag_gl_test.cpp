#include "source/display/ui/seInstallSelectionBoxDrag.h"

#include "Shared1/mfc/controls/GraphicsWindow.h"
#include "shared/graphics/ui/GlCanvasWidget.h"
#include "source/display/seDragSelectionBox.h"

#include <QMdiArea>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class SelectionBoxWindow : public zyl::CGraphicsWindow {
  protected:
    void DrawScene() override {}
};

TEST(SelectionBoxDrag, TheSelectionBoxIsDraggedOnTheGraphicsWindow) {
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "the gl tier runs under Xvfb";
    QMdiArea area;
    area.resize(400, 300);
    area.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
    auto *window = new SelectionBoxWindow;
    ASSERT_TRUE(window->Create("Graphics", &area));
    QCoreApplication::processEvents();
    seInstallSelectionBoxDrag();
    QWindow *topLevel = area.windowHandle();
    const auto at = [&](int x, int y) { return window->Canvas().mapTo(&area, QPoint(x, y)); };

    QTest::mousePress(topLevel, Qt::LeftButton, {}, at(90, 70));
    QTimer::singleShot(0, [&] {
        QTest::mouseMove(topLevel, at(60, 100));
        QTest::mouseRelease(topLevel, Qt::LeftButton, {}, at(60, 100));
    });
    Pt2i lower, upper;
    seDragSelectionBox(Pt2i(90, 70), lower, upper);
    EXPECT_EQ(lower, Pt2i(60, 70));
    EXPECT_EQ(upper, Pt2i(90, 100));

    // No button held: no drag, a box of the start point.
    seDragSelectionBox(Pt2i(20, 30), lower, upper);
    EXPECT_EQ(lower, Pt2i(20, 30));
    EXPECT_EQ(upper, Pt2i(20, 30));
    seDragSelectionBoxHook() = nullptr;
}

} // namespace
