#include "Shared1/mfc/controls/MouseMessageLog.h"

#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

std::string Line(const QEvent &event, const QObject &target) {
    const auto message = MouseWindowMessage(event, target);
    return message ? zyl::logging::MessageLogLine(*message).value_or("<no line>") : "<none>";
}

TEST(MouseMessageLog, ClicksAndWheelTurnsBecomeTheirLogLines) {
    QWidget window;
    window.setWindowTitle("Main");
    const QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 20), QPointF(10, 20),
                            Qt::LeftButton, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(Line(press, window),
              "LButtonDown Virtual Keys Down: CTRL left mouse button x: 10 y: 20 Window: Main ");
    const QMouseEvent release(QEvent::MouseButtonRelease, QPointF(-3, 4), QPointF(-3, 4),
                              Qt::XButton2, Qt::NoButton, Qt::ShiftModifier);
    EXPECT_EQ(Line(release, window),
              "XButtonUp Button # DblClk: 2 Virtual Keys Down: SHIFT x: -3 y: 4 Window: Main ");
    const QWheelEvent wheel(QPointF(1, 2), QPointF(1, 2), QPoint(), QPoint(0, -120), Qt::NoButton,
                            Qt::NoModifier, Qt::NoScrollPhase, false);
    EXPECT_EQ(Line(wheel, window),
              "Mousewheel Distance: 65416 Virtual Keys Down: x: 1 y: 2 Window: Main ");
    const QMouseEvent move(QEvent::MouseMove, QPointF(1, 1), QPointF(1, 1), Qt::NoButton,
                           Qt::NoButton, Qt::NoModifier);
    EXPECT_EQ(Line(move, window), "<none>");
}

} // namespace
