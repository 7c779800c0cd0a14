#include "Shared1/mfc/controls/MouseDrags.h"

#include "Shared1/mfc/controls/GraphicsWindow.h"
#include "Shared1/mfc/controls/RubberBand.h"

#include <QCursor>
#include <QGuiApplication>
#include <QWidget>

#include <cstdlib>

namespace zyl::mfc {

int GetCursorClientPos(int *frameX, int *frameY, int *viewX, int *viewY) {
    const QPoint cursor = QCursor::pos();
    CGraphicsWindow *window = CGraphicsWindow::GetCurrent();
    if ((frameX || frameY) && window) {
        const QPoint inFrame = window->window()->mapFromGlobal(cursor);
        if (frameX)
            *frameX = inFrame.x();
        if (frameY)
            *frameY = inFrame.y();
    }
    const QPoint inView = window ? window->Canvas().mapFromGlobal(cursor) : cursor;
    if (viewX)
        *viewX = inView.x();
    if (viewY)
        *viewY = inView.y();
    return 0;
}

bool IsMouseButtonDown(int button, bool pump) {
    if (pump)
        appPumpMessages();
    const Qt::MouseButton which = button == 2   ? Qt::MiddleButton
                                  : button == 3 ? Qt::RightButton
                                                : Qt::LeftButton;
    return QGuiApplication::mouseButtons().testFlag(which);
}

} // namespace zyl::mfc

bool IsClickSizedRect(const int rect[4]) {
    return std::abs(rect[0] - rect[2]) <= 2 && std::abs(rect[1] - rect[3]) <= 2;
}

bool DragBoxRect(const Pt2i &anchor, int rect[4]) {
    Pt2i first = anchor, second;
    if (!zyl::zyl_interacts::rubber_band::DragBox(first, second, false))
        return false;
    rect[0] = first.x;
    rect[1] = first.y;
    rect[2] = second.x;
    rect[3] = second.y;
    return true;
}
