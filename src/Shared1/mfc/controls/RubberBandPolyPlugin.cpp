#include "Shared1/mfc/controls/RubberBandPolyPlugin.h"

#include "Shared1/opengl/View.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <limits>

namespace zyl::zyl_interacts::rubber_band {

namespace {

// The key flag of a key the polyline follows; 0 for others.
int PolyKeyFlagOf(int key) {
    switch (key) {
    case Qt::Key_Backspace:
        return kPolyKeyBackspace;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return kPolyKeyReturn;
    case Qt::Key_Shift:
        return kPolyKeyShift;
    case Qt::Key_Control:
        return kPolyKeyCtrl;
    case Qt::Key_Escape:
        return kPolyKeyEscape;
    case Qt::Key_Delete:
        return kPolyKeyDelete;
    case Qt::Key_F2:
        return kPolyKeyF2;
    case Qt::Key_F3:
        return kPolyKeyF3;
    default:
        return 0;
    }
}

int PolyKeyPressAction(int flag) {
    switch (flag) {
    case kPolyKeyBackspace:
    case kPolyKeyDelete:
        return kPolyBackspace;
    case kPolyKeyReturn:
        return kPolyReturn;
    case kPolyKeyEscape:
        return kPolyEscape;
    case kPolyKeyF2:
    case kPolyKeyF3:
        return kPolyPassOn;
    default:
        return kPolyIgnore;
    }
}

} // namespace

int BasePolyPlugin::AddPoint(const Pt2i &, const Pt3d &, int) { return 0; }

int BasePolyPlugin::RequestFinish(int count) { return count == 1 ? 2 : 5; }

bool BasePolyPlugin::MovePoint(Pt2i &screen, Pt3d &world, std::vector<Pt2i> &, int &) {
    const int pixel[2] = {screen.x, screen.y};
    if (!vwHasCurrentView() || vwPixelToPlane(pixel, world))
        world = Pt3d(screen.x, screen.y, std::numeric_limits<double>::max());
    return false;
}

int BasePolyPlugin::RemoveLastPoint(int count) { return count <= 1 ? 6 : 2; }

void BasePolyPlugin::RefreshScreenPoints(std::vector<Pt2i> &) {}

int BasePolyPlugin::ClassifyMessage(const QEvent &event, int &keyFlags) {
    switch (event.type()) {
    case QEvent::KeyPress: {
        const int flag = PolyKeyFlagOf(static_cast<const QKeyEvent &>(event).key());
        keyFlags |= flag;
        return PolyKeyPressAction(flag);
    }
    case QEvent::KeyRelease:
        keyFlags &= ~PolyKeyFlagOf(static_cast<const QKeyEvent &>(event).key());
        return kPolyPassOn;
    case QEvent::MouseMove:
        return static_cast<const QMouseEvent &>(event).buttons() == Qt::LeftButton ? kPolyDrag
                                                                                   : kPolyMove;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        if (static_cast<const QMouseEvent &>(event).button() != Qt::LeftButton)
            return kPolyPassOn;
        if (keyFlags & (kPolyKeyF2 | kPolyKeyF3))
            return kPolyPassOn;
        return event.type() == QEvent::MouseButtonPress ? kPolyPress : kPolyRelease;
    case QEvent::MouseButtonDblClick:
        return static_cast<const QMouseEvent &>(event).button() == Qt::LeftButton ? kPolyDoubleClick
                                                                                  : kPolyPassOn;
    default:
        return kPolyPassOn;
    }
}

int DefaultPolyPlugin::AddPoint(const Pt2i &, const Pt3d &world, int) {
    m_worldPoints.push_back(world);
    return 0;
}

int DefaultPolyPlugin::RemoveLastPoint(int count) {
    if (count < 2)
        return 2;
    if (!m_worldPoints.empty())
        m_worldPoints.pop_back();
    return 6;
}

void DefaultPolyPlugin::RefreshScreenPoints(std::vector<Pt2i> &points) {
    points.resize(m_worldPoints.size());
    for (std::size_t i = 0; i < m_worldPoints.size(); ++i) {
        const Pt3d &world = m_worldPoints[i];
        if (world.z == std::numeric_limits<double>::max())
            points[i] = Pt2i(static_cast<int>(world.x), static_cast<int>(world.y));
        else if (vwHasCurrentView())
            vwPointToPixel2(world, points[i].x, points[i].y);
    }
}

} // namespace zyl::zyl_interacts::rubber_band
