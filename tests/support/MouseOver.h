#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QTabBar>
#include <QTest>
#include <QWidget>
#include <vector>

#include "Shared1/mfc/controls/ControlIds.h"

namespace yvd_test {

// A mouse move without buttons onto the widget, near its top-left corner.
inline void MoveMouseOver(QWidget *widget) {
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), widget->mapToGlobal(QPointF(2, 2)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// A click on the tab, as the user selects it.
inline void ClickTab(QTabBar *tabs, int index) {
    QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(index).center());
}

// A dialog that records the ids of the controls reporting the mouse over them.
class HoverRecorder : public QWidget, public zyl::mfc::ControlHoverSink {
  public:
    void OnControlHover(int controlId) override { hovered.push_back(controlId); }
    std::vector<int> hovered;
};

} // namespace yvd_test
