#include "source/display/ui/dpInstallPointerServices.h"

#include "Shared1/mfc/controls/GraphicsWindow.h"
#include "Shared1/mfc/controls/MouseDrags.h"
#include "shared/graphics/ui/GlCanvasWidget.h"
#include "source/display/dpPointerServices.h"

#include <cmath>

void dpInstallPointerServices() {
    // Qt learns the buttons from events: they are taken in, redraws held.
    dpGetPointerServices().leftButtonDown = [] {
        appPumpMessagesHoldingRedraws();
        return zyl::mfc::IsMouseButtonDown(1, false);
    };
    dpGetPointerServices().cursor = [] {
        int x = 0, y = 0;
        zyl::mfc::GetCursorClientPos(nullptr, nullptr, &x, &y);
        zyl::CGraphicsWindow *window = zyl::CGraphicsWindow::GetCurrent();
        const double ratio = window ? window->Canvas().devicePixelRatioF() : 1.0;
        return Pt2i(static_cast<int>(std::lround(x * ratio)),
                    static_cast<int>(std::lround(y * ratio)));
    };
}
