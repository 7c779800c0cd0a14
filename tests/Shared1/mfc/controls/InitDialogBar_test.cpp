#include "Shared1/mfc/controls/InitDialogBar.h"

#include "Shared1/mfc/controls/ControlIds.h"
#include "Shared1/mfc/controls/MessageIds.h"

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A bar with one text box (control 5) and a canvas hook that records.
class NameBar : public zyl::CInitDialogBar {
  public:
    NameBar() {
        auto *layout = new QVBoxLayout(GetContent());
        edit = new QLineEdit;
        zyl::mfc::SetDlgCtrlID(edit, 5);
        layout->addWidget(edit);
    }
    void DoDataExchange(CDataExchange *pDX) override { DDX_Text(pDX, 5, name); }
    void OnCanvasButtonDown(int id, int x, int y, zyl::CanvasMouseEvent *event) override {
        downs.push_back({id, x, y, event->button});
    }
    QLineEdit *edit;
    std::string name = "Basin";
    std::vector<std::array<int, 4>> downs;
};

TEST(InitDialogBar, FillsItsControlsDocksAndLosesItsCloseButtonWhenFloating) {
    QMainWindow frame;
    NameBar bar;
    ASSERT_TRUE(bar.Create(&frame, Qt::LeftDockWidgetArea, 59421));
    EXPECT_EQ(bar.edit->text(), "Basin");
    EXPECT_EQ(frame.dockWidgetArea(&bar), Qt::LeftDockWidgetArea);
    for (int round = 0; round < 2; ++round) {
        bar.setFloating(true);
        EXPECT_FALSE(bar.features() & QDockWidget::DockWidgetClosable) << round;
        bar.setFloating(false);
        EXPECT_TRUE(bar.features() & QDockWidget::DockWidgetClosable) << round;
    }
    bar.OnCanvasMouseMessage(zyl::mfc::MSG_CANVAS_RIGHT_DOWN, 7, 0, QPoint(3, 4));
    EXPECT_EQ(bar.downs, (std::vector<std::array<int, 4>>{{7, 3, 4, 3}}));
}

TEST(InitDialogBar, ReleaseFocusTakesTheFocusFromItsControls) {
    QMainWindow frame;
    auto *outside = new QLineEdit;
    frame.setCentralWidget(outside);
    NameBar bar;
    bar.Create(&frame, Qt::RightDockWidgetArea, 59422);
    frame.show();
    frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    outside->setFocus();
    bar.ReleaseFocus();
    EXPECT_EQ(QApplication::focusWidget(), outside);
    bar.edit->setFocus();
    EXPECT_EQ(QApplication::focusWidget(), bar.edit);
    bar.ReleaseFocus();
    EXPECT_FALSE(bar.isAncestorOf(QApplication::focusWidget()));
}

} // namespace
