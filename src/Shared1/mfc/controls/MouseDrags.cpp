#include "Shared1/mfc/controls/MouseDrags.h"

#include "Shared1/mfc/controls/GraphicsWindow.h"
#include "Shared1/mfc/controls/KeyState.h"
#include "Shared1/mfc/controls/MoveControl.h"
#include "Shared1/mfc/controls/RubberBand.h"

#include <QApplication>
#include <QCursor>
#include <QEventLoop>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include <chrono>
#include <cstdlib>
#include <thread>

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

bool WaitForDragStart(const Pt2i &press, int button, bool pump) {
    for (;;) {
        if (pump)
            appPumpMessages();
        else
            appPumpMessagesHoldingRedraws();
        if (!zyl::mfc::IsMouseButtonDown(button, false))
            return false;
        int x = 0, y = 0;
        zyl::mfc::GetCursorClientPos(nullptr, nullptr, &x, &y);
        if (std::abs(x - press.x) >= 5 || std::abs(y - press.y) >= 5)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

namespace {

// Sees every event of the program while WaitForClick waits.
class ClickWaitFilter : public QObject {
  public:
    explicit ClickWaitFilter(QWidget &canvas) : m_canvas(canvas) {}

    bool clicked = false;
    Pt2i point;
    QEventLoop loop;

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        // Input reaches the top-level window first, which hands it to its
        // widgets: it is judged there.
        if (!watched->isWidgetType())
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const auto &mouse = static_cast<const QMouseEvent &>(*event);
            if (watched == &m_canvas && mouse.button() == Qt::LeftButton) {
                point = Pt2i(int(mouse.position().x()), int(mouse.position().y()));
                clicked = true;
                loop.quit();
            }
            return true;
        }
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::ShortcutOverride:
            return true;
        case QEvent::KeyPress:
            // Escape goes on, so the key state sees it held until its release.
            if (static_cast<const QKeyEvent &>(*event).key() != Qt::Key_Escape)
                return true;
            loop.quit();
            return false;
        case QEvent::Shortcut:
            zyl::mfc::Beep();
            return true;
        case QEvent::FocusOut:
            if (watched == &m_canvas &&
                static_cast<const QFocusEvent &>(*event).reason() != Qt::PopupFocusReason)
                loop.quit();
            return false;
        default:
            return false;
        }
    }

  private:
    QWidget &m_canvas;
};

} // namespace

bool WaitForClick(Pt2i &point) {
    zyl::CGraphicsWindow *window = zyl::CGraphicsWindow::GetCurrent();
    if (!window)
        return false;
    QWidget &canvas = window->Canvas();
    const zyl::KeyState &keys = zyl::KeyState::Instance();
    canvas.setFocus(Qt::OtherFocusReason);
    ClickWaitFilter filter(canvas);
    qApp->installEventFilter(&filter);
    filter.loop.exec();
    qApp->removeEventFilter(&filter);
    if (filter.clicked) {
        point = filter.point;
        return true;
    }
    // An Escape still held would reach the next window that takes keys.
    while (keys.IsDown(Qt::Key_Escape))
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::removePostedEvents(&canvas, QEvent::KeyPress);
    QCoreApplication::removePostedEvents(&canvas, QEvent::KeyRelease);
    return false;
}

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
