#include "Shared1/mfc/controls/KeepOnScreen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <limits>

namespace zyl::mfc {

namespace {
QScreen *NearestScreen(const QRect &frame) {
    QScreen *nearest = QGuiApplication::primaryScreen();
    long best = std::numeric_limits<long>::max();
    for (QScreen *screen : QGuiApplication::screens()) {
        const QRect area = screen->geometry();
        if (area.intersects(frame))
            return screen;
        const QPoint d = area.center() - frame.center();
        const long distance = static_cast<long>(d.x()) * d.x() + static_cast<long>(d.y()) * d.y();
        if (distance < best) {
            best = distance;
            nearest = screen;
        }
    }
    return nearest;
}
} // namespace

QRect KeepRectOnScreen(const QRect &frame) {
    QScreen *screen = NearestScreen(frame);
    if (!screen)
        return frame;
    const QRect work = screen->availableGeometry();
    QRect rect = frame;
    if (rect.right() > work.right())
        rect.moveRight(work.right());
    if (rect.left() < work.left())
        rect.moveLeft(work.left());
    if (rect.bottom() > work.bottom())
        rect.moveBottom(work.bottom());
    if (rect.top() < work.top())
        rect.moveTop(work.top());
    return rect;
}

void KeepOnScreen(QWidget *window) {
    const QRect frame = window->frameGeometry();
    const QRect kept = KeepRectOnScreen(frame);
    if (kept != frame)
        window->move(kept.topLeft());
}

} // namespace zyl::mfc
