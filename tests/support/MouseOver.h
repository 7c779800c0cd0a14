#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace yvd_test {

// A mouse move without buttons onto the widget, near its top-left corner.
inline void MoveMouseOver(QWidget *widget) {
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), widget->mapToGlobal(QPointF(2, 2)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

} // namespace yvd_test
