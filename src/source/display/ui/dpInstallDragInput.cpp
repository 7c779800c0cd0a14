#include "source/display/ui/dpInstallDragInput.h"

#include "Shared1/mfc/controls/GraphicsWindow.h"
#include "Shared1/mfc/controls/MouseDrags.h"
#include "source/display/dpDragInput.h"

#include <chrono>
#include <thread>

void dpInstallDragInput() {
    dpDragInputHooks().isButtonDown = [] {
        // The input is handled only to learn the buttons and the cursor: a
        // repaint would wipe the bands drawn on the front buffer. The pause
        // keeps the loop from spinning while the mouse rests.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        appPumpMessagesHoldingRedraws();
        return zyl::mfc::IsMouseButtonDown(1, false) || zyl::mfc::IsMouseButtonDown(2, false) ||
               zyl::mfc::IsMouseButtonDown(3, false);
    };
    dpDragInputHooks().cursorPosition = [] {
        Pt2i cursor;
        zyl::mfc::GetCursorClientPos(nullptr, nullptr, &cursor.x, &cursor.y);
        return cursor;
    };
}
