#include "Shared1/mfc/controls/BusyState.h"

#include "Shared1/feedback/BusySignal.h"
#include "Shared1/mfc/controls/KeyState.h"

#include <QApplication>
#include <QCursor>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

bool WaitCursorShown() {
    const QCursor *cursor = QApplication::overrideCursor();
    return cursor && cursor->shape() == Qt::WaitCursor;
}

TEST(BusyState, WaitCursorStaysUpUntilTheOutermostScopeCloses) {
    zyl::InstallBusyCursorHooks();
    {
        feedback::BusyScope outer(feedback::GetBusySignal());
        EXPECT_TRUE(WaitCursorShown());
        { feedback::BusyScope inner(feedback::GetBusySignal()); }
        EXPECT_TRUE(WaitCursorShown()) << "the inner scope takes nothing down";
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(BusyState, SystemCommandsAreIgnoredWhileBusyAndCtrlFreesTheBusyState) {
    zyl::InstallBusyCursorHooks();
    InstallKeyStateHooks();
    EXPECT_FALSE(zyl::IgnoreSystemCommandWhileBusy());

    QWidget target;
    {
        feedback::BusyScope stuck(feedback::GetBusySignal());
        EXPECT_TRUE(zyl::IgnoreSystemCommandWhileBusy());
        EXPECT_EQ(feedback::BusyScope::Count, 1) << "without Ctrl the busy state stays";

        QTest::keyPress(&target, Qt::Key_Control);
        EXPECT_TRUE(zyl::IgnoreSystemCommandWhileBusy()) << "the command itself is still ignored";
        QTest::keyRelease(&target, Qt::Key_Control);
        EXPECT_EQ(feedback::BusyScope::Count, 0);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_FALSE(zyl::IgnoreSystemCommandWhileBusy());
    }
    EXPECT_EQ(feedback::BusyScope::Count, 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace
