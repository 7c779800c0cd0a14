#include "source/display/ui/dpInstallDragInput.h"

#include "Shared1/mfc/controls/GraphicsWindow.h"
#include "Shared1/mfc/controls/MouseDrags.h"
#include "shared/graphics/ui/GlCanvasWidget.h"
#include "source/display/dpDragInput.h"

#include <chrono>
#include <cmath>
#include <thread>

namespace {

// The input is handled only to learn the buttons: a repaint would wipe the
// bands drawn on the front buffer. The pause keeps a drag's loop from
// spinning while the mouse rests.
void dpTakeInputHoldingRedraws() {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    appPumpMessagesHoldingRedraws();
}

} // namespace

void dpInstallDragInput() {
    dpDragInputHooks().isButtonDown = [] {
        dpTakeInputHoldingRedraws();
        return zyl::mfc::IsMouseButtonDown(1, false) || zyl::mfc::IsMouseButtonDown(2, false) ||
               zyl::mfc::IsMouseButtonDown(3, false);
    };
    dpDragInputHooks().isLeftButtonDown = [] {
        dpTakeInputHoldingRedraws();
        return zyl::mfc::IsMouseButtonDown(1, false);
    };
    dpDragInputHooks().cursorPosition = [] {
        int x = 0, y = 0;
        zyl::mfc::GetCursorClientPos(nullptr, nullptr, &x, &y);
        zyl::CGraphicsWindow *window = zyl::CGraphicsWindow::GetCurrent();
        const double ratio = window ? window->Canvas().devicePixelRatioF() : 1.0;
        return Pt2i(static_cast<int>(std::lround(x * ratio)),
                    static_cast<int>(std::lround(y * ratio)));
    };
}
