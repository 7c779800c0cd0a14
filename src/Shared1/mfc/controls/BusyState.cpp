#include "Shared1/mfc/controls/BusyState.h"

#include "Shared1/feedback/BusySignal.h"
#include "Shared1/mfc/controls/KeyState.h"

#include <QApplication>
#include <QCursor>

namespace zyl {

namespace {
// The hook's cursor value for "this scope put the wait cursor up"; a nested
// scope gets 0 and so takes nothing down.
constexpr feedback::Cursor kWaitCursorShown = 1;
bool g_busyWaitCursorShown = false;

void TakeDownBusyWaitCursor() {
    if (!g_busyWaitCursorShown)
        return;
    QApplication::restoreOverrideCursor();
    g_busyWaitCursorShown = false;
}
} // namespace

void InstallBusyCursorHooks() {
    feedback::WaitCursorHook = []() -> feedback::Cursor {
        if (g_busyWaitCursorShown)
            return 0;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        g_busyWaitCursorShown = true;
        return kWaitCursorShown;
    };
    feedback::RestoreCursorHook = [](feedback::Cursor cursor) {
        if (cursor == kWaitCursorShown)
            TakeDownBusyWaitCursor();
    };
}

bool IgnoreSystemCommandWhileBusy() {
    if (feedback::BusyScope::Count <= 0)
        return false;
    if (GetKeyState(17) < 0) {
        feedback::BusyScope::Count = 0;
        // An uncounted scope ends the busy actions when it closes at count 0.
        { feedback::BusyScope lower(true, false, feedback::GetBusySignal()); }
        // The scope left open still holds the wait cursor it put up.
        TakeDownBusyWaitCursor();
    }
    return true;
}

} // namespace zyl
