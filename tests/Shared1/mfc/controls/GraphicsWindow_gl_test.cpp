#include "Shared1/mfc/controls/GraphicsWindow.h"

#include "shared/graphics/ui/GlCanvasWidget.h"
#include "shared/mfc/EGraphicsWindowRefreshPauser.h"
#include "shared/mfc/RequestGraphicsRefresh.h"

#include <QMdiArea>
#include <QStatusBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class CountingGraphicsWindow : public zyl::CGraphicsWindow {
  public:
    int drawings = 0;

  protected:
    void DrawScene() override { ++drawings; }
};

class GraphicsWindowRedraws : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "the gl tier runs under Xvfb";
        InstallGraphicsWindowHooks();
        m_area.resize(400, 300);
        m_area.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_area));
        m_window = new CountingGraphicsWindow;
        ASSERT_TRUE(m_window->Create("Graphics", &m_area));
        Settle();
    }
    // Serves every waiting event, then forgets the drawings so far.
    void Settle() {
        QCoreApplication::processEvents();
        m_window->drawings = 0;
    }
    int DrawingsAfterEvents() {
        QCoreApplication::processEvents();
        return m_window->drawings;
    }

    QMdiArea m_area;
    CountingGraphicsWindow *m_window = nullptr;
};

TEST_F(GraphicsWindowRedraws, AStatusBarOnTheCanvasIsKeptOutOfTheView) {
    auto *statusBar = new QStatusBar(&m_window->Canvas());
    statusBar->setFixedHeight(20);
    m_window->resize(300, 200);
    QCoreApplication::processEvents();
    int width = 0, height = 0;
    m_window->GetViewSize(width, height);
    EXPECT_EQ(width, m_window->Canvas().width());
    EXPECT_EQ(height, m_window->Canvas().height() - 20);

    delete statusBar;
    m_window->resize(320, 210);
    QCoreApplication::processEvents();
    m_window->GetViewSize(width, height);
    EXPECT_EQ(height, m_window->Canvas().height()) << "without a status bar, no margin";
}

TEST_F(GraphicsWindowRedraws, TenRequestsDrawOnce) {
    EXPECT_EQ(zyl::CGraphicsWindow::GetCurrent(), m_window);
    for (int i = 0; i < 10; ++i)
        RequestGraphicsRefresh();
    EXPECT_EQ(DrawingsAfterEvents(), 1);
    EXPECT_EQ(DrawingsAfterEvents(), 1) << "nothing is left waiting";
}

TEST_F(GraphicsWindowRedraws, RequestDispatchedDuringAPauseIsDropped) {
    {
        zyl::EGraphicsWindowRefreshPauser pauser;
        pauser.TakePendingRefreshes();
        RequestGraphicsRefresh();
        EXPECT_EQ(DrawingsAfterEvents(), 0);
    }
    EXPECT_EQ(DrawingsAfterEvents(), 0) << "nothing was waiting when the pause began";
}

TEST_F(GraphicsWindowRedraws, RequestWaitingAtThePauseIsDrawnOnceAfterTheLastPauser) {
    RequestGraphicsRefresh();
    RequestGraphicsRefresh();
    {
        zyl::EGraphicsWindowRefreshPauser outer;
        outer.TakePendingRefreshes();
        {
            zyl::EGraphicsWindowRefreshPauser inner;
            inner.TakePendingRefreshes();
        }
        EXPECT_TRUE(m_window->IsRefreshPaused()) << "the outer pauser still holds";
        EXPECT_EQ(DrawingsAfterEvents(), 0);
    }
    EXPECT_FALSE(m_window->IsRefreshPaused());
    EXPECT_EQ(DrawingsAfterEvents(), 1);
}

TEST_F(GraphicsWindowRedraws, RequestStillWaitingWhenThePauseEndsIsDrawn) {
    {
        zyl::EGraphicsWindowRefreshPauser pauser;
        pauser.TakePendingRefreshes();
        RequestGraphicsRefresh();
    }
    EXPECT_EQ(DrawingsAfterEvents(), 1);
}

TEST_F(GraphicsWindowRedraws, CloseBoxDoesNothing) {
    EXPECT_FALSE(m_window->close());
    EXPECT_TRUE(m_window->isVisible());
    EXPECT_EQ(zyl::CGraphicsWindow::GetCurrent(), m_window);
}

TEST_F(GraphicsWindowRedraws, PumpHoldingRedrawsLeavesOneRequest) {
    for (int i = 0; i < 3; ++i)
        m_window->PostRedraw();
    appPumpMessagesHoldingRedraws();
    EXPECT_EQ(m_window->drawings, 0);
    EXPECT_FALSE(m_window->IsRefreshPaused());
    EXPECT_EQ(DrawingsAfterEvents(), 1);
    appPumpMessagesHoldingRedraws();
    EXPECT_EQ(DrawingsAfterEvents(), 1) << "nothing held, nothing posted";
}

TEST_F(GraphicsWindowRedraws, TickRunsWhileASlotIsConnected) {
    int ticks = 0;
    const QMetaObject::Connection connection = m_window->ConnectTick([&ticks] { ++ticks; });
    EXPECT_TRUE(QTest::qWaitFor([&ticks] { return ticks == 1; }, 3000));
    QObject::disconnect(connection);
    QTest::qWait(2300);
    EXPECT_EQ(ticks, 1) << "no slot, no tick";
}

} // namespace
