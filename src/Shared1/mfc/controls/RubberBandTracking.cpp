#include "Shared1/mfc/controls/RubberBandTracking.h"

#include "Shared1/mfc/controls/GraphicsWindow.h"
#include "Shared1/opengl/View.h"
#include "shared/graphics/gl/grDrawBuffer.h"
#include "shared/graphics/gl/grPen.h"
#include "shared/graphics/ui/GlCanvasWidget.h"

#include <GL/gl.h>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QWheelEvent>

namespace zyl::zyl_interacts::rubber_band {

BandColour BackgroundBandColour() {
    const CGraphicsWindow *window = CGraphicsWindow::GetCurrent();
    const std::uint32_t colour = window ? window->GetBackgroundColor() : 0;
    return {std::uint8_t(colour & 0xFF), std::uint8_t((colour >> 8) & 0xFF),
            std::uint8_t((colour >> 16) & 0xFF), 255};
}

void DrawBandStep(CGraphicsWindow &window, const BandColour &colour, float lineWidth,
                  const std::function<void()> &shape) {
    if (!window.Render())
        return;
    const bool wasBack = grIsBackBuffer();
    const int viewMode = vwGetViewMode();
    glPushAttrib(GL_COLOR_BUFFER_BIT | GL_LINE_BIT | GL_CURRENT_BIT | GL_POLYGON_BIT |
                 GL_ENABLE_BIT);
    grSetDrawTarget(0, 1);
    glEnable(GL_COLOR_LOGIC_OP);
    const bool light = colour.r >= 156 && colour.g >= 156 && colour.b >= 156;
    glLogicOp(light ? GL_XOR : GL_EQUIV);
    glColor3ub(colour.r, colour.g, colour.b);
    glLineWidth(lineWidth);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    shape();
    grFlush();
    glPopAttrib();
    grSelectDrawBuffer(wasBack ? 1 : 0);
    vwGetCurrentView()->SetViewMode(viewMode);
    glFinish();
}

TrackingSession::TrackingSession(CGraphicsWindow &window)
    : m_window(window), m_canvas(&window.Canvas()) {}

TrackingSession::~TrackingSession() {
    m_canvas->removeEventFilter(this);
    m_window.removeEventFilter(this);
    if (QWidget::mouseGrabber() == m_canvas)
        m_canvas->releaseMouse();
    if (QWidget::keyboardGrabber() == m_canvas)
        m_canvas->releaseKeyboard();
}

bool TrackingSession::InClientArea(const Pt2i &point) const {
    return point.x >= 0 && point.y >= 0 && point.x < m_canvas->width() &&
           point.y < m_canvas->height();
}

void TrackingSession::Hold() {
    m_canvas->grabMouse();
    m_canvas->grabKeyboard();
    m_canvas->setFocus(Qt::MouseFocusReason);
}

void TrackingSession::Run(Handler handler) {
    m_handler = std::move(handler);
    m_canvas->installEventFilter(this);
    m_window.installEventFilter(this);
    Hold();
    QEventLoop loop;
    m_loop = &loop;
    m_running = true;
    loop.exec();
    m_loop = nullptr;
}

void TrackingSession::Finish(bool aborted) {
    m_aborted = m_aborted || aborted;
    m_running = false;
    if (m_loop)
        m_loop->quit();
}

void TrackingSession::PassOn(QObject *target, QEvent &event) {
    m_passingOn = true;
    QCoreApplication::sendEvent(target, &event);
    m_passingOn = false;
    Hold();
}

bool TrackingSession::MayChangePicture(const QEvent &event) {
    switch (event.type()) {
    case QEvent::MouseButtonPress: {
        const auto button = static_cast<const QMouseEvent &>(event).button();
        return button == Qt::LeftButton || button == Qt::MiddleButton;
    }
    case QEvent::Wheel:
        return true;
    default:
        return event.type() == CGraphicsWindow::RedrawEventType();
    }
}

Pt2i TrackingSession::EventPosition(const QEvent &event) {
    QPointF position;
    if (event.type() == QEvent::Wheel)
        position = static_cast<const QWheelEvent &>(event).position();
    else
        position = static_cast<const QMouseEvent &>(event).position();
    return Pt2i(static_cast<int>(position.x()), static_cast<int>(position.y()));
}

bool TrackingSession::eventFilter(QObject *watched, QEvent *event) {
    if (m_passingOn || !m_running)
        return false;
    if (watched == m_canvas && event->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason) {
        Finish(true);
        return false;
    }
    // The window itself only brings its redraw requests; its other events
    // (moves, resizes, the title bar) take their course.
    if (watched == &m_window && event->type() != CGraphicsWindow::RedrawEventType())
        return false;
    return m_handler(watched, *event);
}

} // namespace zyl::zyl_interacts::rubber_band
