#include "Shared1/mfc/controls/RubberBand.h"

#include "Shared1/mfc/controls/GraphicsWindow.h"

#include <GL/gl.h>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>

namespace zyl::zyl_interacts::rubber_band {

namespace {

void DrawArrowShape(const Pt2i &anchor, const Pt2i &tip, bool drawHead) {
    const double dx = tip.x - anchor.x, dy = tip.y - anchor.y;
    const double length = std::hypot(dx, dy);
    if (length <= 15.0 || !drawHead) {
        glBegin(GL_LINES);
        glVertex2d(anchor.x, anchor.y);
        glVertex2d(tip.x, tip.y);
        glEnd();
        return;
    }
    const double shaftX = tip.x - 15.0 * dx / length, shaftY = tip.y - 15.0 * dy / length;
    const double normalX = -dy / length, normalY = dx / length;
    glBegin(GL_LINES);
    glVertex2d(anchor.x, anchor.y);
    glVertex2d(shaftX, shaftY);
    glEnd();
    glBegin(GL_TRIANGLES);
    glVertex2d(tip.x, tip.y);
    glVertex2d(shaftX + 5.0 * normalX, shaftY + 5.0 * normalY);
    glVertex2d(shaftX - 5.0 * normalX, shaftY - 5.0 * normalY);
    glEnd();
}

void DrawBoxShape(const Pt2i &anchor, const Pt2i &corner) {
    glBegin(GL_LINE_LOOP);
    glVertex2d(anchor.x, anchor.y);
    glVertex2d(anchor.x, corner.y);
    glVertex2d(corner.x, corner.y);
    glVertex2d(corner.x, anchor.y);
    glEnd();
}

} // namespace

AnchoredBand::AnchoredBand(const Pt2i &start, ShapeDrawer drawShape)
    : colour(BackgroundBandColour()), anchor(start), tip(start), drawnTip(start),
      m_drawShape(std::move(drawShape)) {}

void AnchoredBand::Toggle(CGraphicsWindow &window, const Pt2i &at) {
    DrawBandStep(window, colour, lineWidth, [this, &at] { m_drawShape(anchor, at); });
    hidden = !hidden;
    drawnTip = at;
}

bool AnchoredBand::Handle(TrackingSession &session, QObject *target, QEvent &event,
                          bool allowEscape) {
    CGraphicsWindow &window = session.Window();
    switch (event.type()) {
    case QEvent::KeyPress:
        if (allowEscape && static_cast<QKeyEvent &>(event).key() == Qt::Key_Escape)
            session.Finish(true);
        return true;
    case QEvent::KeyRelease:
        return true;
    case QEvent::MouseMove:
        tip = TrackingSession::EventPosition(event);
        if (!hidden)
            Toggle(window, drawnTip);
        Toggle(window, tip);
        moved(tip);
        return true;
    case QEvent::MouseButtonRelease: {
        const Qt::MouseButton button = static_cast<QMouseEvent &>(event).button();
        if ((button == Qt::LeftButton && left) || (button == Qt::MiddleButton && middle) ||
            (button == Qt::RightButton && right)) {
            tip = TrackingSession::EventPosition(event);
            session.Finish(false);
        }
        return true;
    }
    default:
        break;
    }
    if (!TrackingSession::MayChangePicture(event))
        return false;
    if (!hidden)
        Toggle(window, drawnTip);
    session.PassOn(target, event);
    Toggle(window, tip);
    return true;
}

bool AnchoredBand::Track(bool allowEscape) {
    const Qt::MouseButtons buttons = QGuiApplication::mouseButtons();
    left = buttons.testFlag(Qt::LeftButton);
    middle = buttons.testFlag(Qt::MiddleButton);
    right = buttons.testFlag(Qt::RightButton);
    CGraphicsWindow *window = CGraphicsWindow::GetCurrent();
    if (!(left || middle || right) || !window)
        return false;
    tip = drawnTip = anchor;
    TrackingSession session(*window);
    session.Run([this, &session, allowEscape](QObject *target, QEvent &event) {
        return Handle(session, target, event, allowEscape);
    });
    if (!hidden)
        Toggle(*window, drawnTip);
    return !session.Aborted();
}

Arrow::Arrow(const Pt2i &start)
    : AnchoredBand(start, [this](const Pt2i &from, const Pt2i &to) {
          DrawArrowShape(from, to, drawHead);
      }) {}

Box::Box(const Pt2i &start) : AnchoredBand(start, DrawBoxShape) {}

bool DragArrow(Pt2i &start, Pt2i &end, bool allowEscape) {
    Arrow arrow(start);
    if (!arrow.Track(allowEscape))
        return false;
    end = arrow.tip;
    return true;
}

bool DragBox(Pt2i &first, Pt2i &second, bool allowEscape) {
    Box box(first);
    if (!box.Track(allowEscape))
        return false;
    const Pt2i anchor = box.anchor, release = box.tip;
    first = Pt2i(std::min(anchor.x, release.x), std::min(anchor.y, release.y));
    second = Pt2i(std::max(anchor.x, release.x), std::max(anchor.y, release.y));
    return true;
}

} // namespace zyl::zyl_interacts::rubber_band
