#include "Shared1/mfc/controls/RubberBandPolyLine.h"

#include "Shared1/mfc/controls/GraphicsWindow.h"
#include "Shared1/mfc/controls/KeyState.h"

#include <GL/gl.h>
#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>

namespace zyl::zyl_interacts::rubber_band {

namespace {

void DrawPolyLineStrip(const std::vector<Pt2i> &points) {
    glBegin(GL_LINE_STRIP);
    for (const Pt2i &point : points)
        glVertex2d(point.x, point.y);
    glEnd();
}

} // namespace

PolyLine::PolyLine(bool closed)
    : closed(closed), colour(BackgroundBandColour()), plugin(std::make_shared<DefaultPolyPlugin>()),
      state(std::make_shared<Impl>()), m_window(CGraphicsWindow::GetCurrent()) {}

void PolyLine::SetPlugin(std::shared_ptr<BasePolyPlugin> plugin) {
    this->plugin = plugin ? std::move(plugin) : std::make_shared<BasePolyPlugin>();
}

void PolyLine::ShowPolyline(bool show) {
    if (show == !polylineHidden)
        return;
    polylineHidden = !show;
    if (m_window && !points.empty())
        DrawBandStep(*m_window, colour, lineWidth, [this] { DrawPolyLineStrip(points); });
}

void PolyLine::ShowSegment(bool show) {
    if (show == !segmentHidden)
        return;
    segmentHidden = !show;
    if (!m_window || points.empty())
        return;
    std::vector<Pt2i> segment{points.back(), floatingPoint};
    if (closed && points.size() >= 2)
        segment.push_back(points.front());
    DrawBandStep(*m_window, colour, lineWidth, [&segment] { DrawPolyLineStrip(segment); });
}

void PolyLine::ShowBoth(bool show) {
    ShowPolyline(show);
    ShowSegment(show);
}

void PolyLine::MoveFloatingPoint(const Pt2i &position, int &keyFlags) {
    ShowSegment(false);
    floatingPoint = position;
    std::vector<Pt2i> copy = points;
    if (plugin->MovePoint(floatingPoint, worldPoint, copy, keyFlags)) {
        ShowPolyline(false);
        points = std::move(copy);
        ShowPolyline(true);
    }
    ShowSegment(true);
    moved(floatingPoint);
}

bool PolyLine::AskAddPoint() {
    const int answer = plugin->AddPoint(floatingPoint, worldPoint, static_cast<int>(points.size()));
    if (answer == 0 || answer == 1) {
        ShowBoth(false);
        points.push_back(floatingPoint);
        ShowBoth(true);
    }
    return PolyActionGoesOn(answer);
}

bool PolyLine::RemoveLastPoint() {
    const int answer = plugin->RemoveLastPoint(static_cast<int>(points.size()));
    if (answer == 6 || answer == 7) {
        ShowBoth(false);
        if (!points.empty())
            points.pop_back();
        ShowBoth(true);
    }
    return PolyActionGoesOn(answer);
}

bool PolyLine::Handle(TrackingSession &session, QObject *target, QEvent &event, int &keyFlags,
                      bool allowEscape) {
    const int action = plugin->ClassifyMessage(event, keyFlags);
    const int count = static_cast<int>(points.size());
    bool goOn = true;
    switch (action) {
    case kPolyPress:
    case kPolyMove:
    case kPolyDrag: {
        const Pt2i position = TrackingSession::EventPosition(event);
        MoveFloatingPoint(position, keyFlags);
        if (action != kPolyMove && state->previous != kPolyPress && state->previous != kPolyDrag &&
            session.InClientArea(position))
            goOn = AskAddPoint();
        state->previous = action;
        break;
    }
    case kPolyDoubleClick:
        if (session.InClientArea(TrackingSession::EventPosition(event)))
            goOn = PolyActionGoesOn(plugin->RequestFinish(count));
        state->previous = kPolyDoubleClick;
        break;
    case kPolyRelease: {
        const Pt2i position = TrackingSession::EventPosition(event);
        MoveFloatingPoint(position, keyFlags);
        if (state->previous != kPolyDoubleClick)
            return false;
        if (session.InClientArea(position))
            goOn = AskAddPoint();
        state->previous = kPolyRelease;
        break;
    }
    case kPolyReturn:
        goOn = PolyActionGoesOn(plugin->RequestFinish(count));
        break;
    case kPolyBackspace:
        goOn = RemoveLastPoint();
        break;
    case kPolyPassOn:
        if (!TrackingSession::MayChangePicture(event))
            return false;
        ShowBoth(false);
        session.PassOn(target, event);
        plugin->RefreshScreenPoints(points);
        ShowBoth(true);
        break;
    case kPolyEscape:
        if (allowEscape)
            session.Finish(true);
        break;
    default:
        break;
    }
    if (!goOn)
        session.Finish(false);
    return true;
}

void PolyLine::EndKeys(TrackingSession &session, int keyFlags) {
    if (keyFlags == 0)
        return;
    static constexpr struct {
        int flag, key;
    } kHeldKeys[] = {{kPolyKeyF2, Qt::Key_F2},
                     {kPolyKeyF3, Qt::Key_F3},
                     {kPolyKeyEscape, Qt::Key_Escape},
                     {kPolyKeyReturn, Qt::Key_Return},
                     {kPolyKeyBackspace, Qt::Key_Backspace},
                     {kPolyKeyDelete, Qt::Key_Delete}};
    const KeyState &keys = KeyState::Instance();
    for (const auto &held : kHeldKeys)
        while ((keyFlags & held.flag) && keys.IsDown(held.key))
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::removePostedEvents(&session.Canvas(), QEvent::KeyPress);
    QCoreApplication::removePostedEvents(&session.Canvas(), QEvent::KeyRelease);
}

bool PolyLine::Track(bool allowEscape) {
    if (!m_window)
        return false;
    KeyState::Instance();
    int keyFlags = 0;
    TrackingSession session(*m_window);
    session.Run([&](QObject *target, QEvent &event) {
        return Handle(session, target, event, keyFlags, allowEscape);
    });
    EndKeys(session, keyFlags);
    ShowBoth(false);
    return !session.Aborted();
}

bool PolyLine::TrackFromPoint(const Pt2i &start, bool allowEscape) {
    int keyFlags = 0;
    MoveFloatingPoint(start, keyFlags);
    return Track(allowEscape);
}

bool PolyLine::TrackWithPoints(const std::vector<Pt2i> &given) {
    for (std::size_t i = 0; i + 1 < given.size(); ++i) {
        int keyFlags = 0;
        MoveFloatingPoint(given[i], keyFlags);
        AskAddPoint();
    }
    return Track(true);
}

int TrackPolyline(std::vector<Pt2i> &points, bool closed) {
    PolyLine polyline(closed);
    if (!polyline.TrackWithPoints(points))
        return 0;
    polyline.GetPoints(points);
    return 1;
}

} // namespace zyl::zyl_interacts::rubber_band
