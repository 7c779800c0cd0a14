#include "Shared1/mfc/pptooltip/PPTipGeometry.h"

#include <QPainterPath>
#include <QPolygon>

namespace zyl {

bool IsValidTipDirection(int direction) {
    return direction >= 0 && direction <= 50 && direction % 16 <= 2;
}

PPTipPlacement PlaceTip(int direction, const QPoint &point, const QSize &body, const QRect &screen,
                        const PPTipGeometry &geometry) {
    PPTipPlacement placement;
    placement.direction = direction;
    placement.window = body;
    if (!IsValidTipDirection(direction))
        return placement;
    const int L = screen.left();
    const int T = screen.top();
    const int R = screen.left() + screen.width();
    const int B = screen.top() + screen.height();
    const int m = geometry.anchorOffset;
    const int h = geometry.anchorHeight;
    const bool horizontalEdge = direction / 16 <= 1;
    const int w = body.width() + (horizontalEdge ? 0 : h);
    const int H = body.height() + (horizontalEdge ? h : 0);
    const int px = point.x();
    const int py = point.y();
    int d = direction;

    switch (d) {
    case 0:
    case 16:
        if (px + w - m > R)
            d = px - w + m < L ? d | 2 : d ^ 1;
        break;
    case 1:
    case 17:
        if (px - w + m < L)
            d = px - m + w <= R ? d ^ 1 : d ^ 3;
        break;
    case 2:
    case 18:
        if (px - L <= m)
            d ^= 2;
        else if (R - px <= m)
            d ^= 3;
        break;
    case 32:
    case 33:
    case 34:
        if (px + w > R)
            d ^= 16;
        break;
    default:
        if (px - w < L)
            d ^= 16;
        break;
    }
    switch (d) {
    case 0:
    case 1:
    case 2:
        if (py + H > B)
            d ^= 16;
        break;
    case 16:
    case 17:
    case 18:
        if (py - H < T)
            d ^= 16;
        break;
    case 32:
    case 48:
        if (py + H - m > B)
            d = py - H + m < T ? d | 2 : d ^ 1;
        break;
    case 33:
    case 49:
        if (py - H + m < T)
            d = py - m + H <= B ? d ^ 1 : d ^ 3;
        break;
    default:
        if (py - T <= m)
            d ^= 2;
        else if (B - py <= m)
            d ^= 3;
        break;
    }

    const int side = d / 16;
    const int position = d % 16;
    QPoint a;
    if (side == 0)
        a.setY(0);
    else if (side == 1)
        a.setY(H);
    else if (side == 2)
        a.setX(0);
    else
        a.setX(w);
    // Along the edge; a centred anchor shifts the body inwards by its overflow.
    const auto along = [m, position](int length, int p, int low, int high) {
        if (position == 0)
            return m;
        if (position == 1)
            return length - m;
        const int c = length / 2;
        int at = c;
        if (p + c > high && p - c >= low)
            at += p + c - high;
        else if (p + c <= high && p - c < low)
            at += p - c - low;
        return at;
    };
    if (side <= 1)
        a.setX(along(w, px, L, R));
    else
        a.setY(along(H, py, T, B));
    if ((d == 0 || d == 2 || d == 16 || d == 18) && px - a.x() < L)
        a.setX(px - L);
    if ((d == 1 || d == 17) && px - a.x() + w > R)
        a.setX(px - R + w);
    if ((d == 32 || d == 34 || d == 48 || d == 50) && py - a.y() < T)
        a.setY(py - T);
    if ((d == 33 || d == 49) && py - a.y() + H > B)
        a.setY(py - B + H);

    placement.window = QSize(w, H);
    placement.anchor = a;
    placement.direction = d;
    if (side == 0)
        placement.bodyOffset = QPoint(0, h);
    else if (side == 2)
        placement.bodyOffset = QPoint(h, 0);
    return placement;
}

QRegion MakeTipRegion(int direction, const QPoint &anchor, const QSize &window,
                      const PPTipGeometry &geometry) {
    const int h = geometry.anchorHeight;
    const int m = geometry.anchorOffset;
    const int aw = geometry.anchorWidth;
    const bool valid = IsValidTipDirection(direction);
    const int side = valid ? direction / 16 : -1;
    int x0 = 0, y0 = 0, x1 = window.width(), y1 = window.height();
    if (side == 0)
        y0 = h;
    else if (side == 1)
        y1 = window.height() - h;
    else if (side == 2)
        x0 = h;
    else if (side == 3)
        x1 = window.width() - h;
    QRegion region;
    if (geometry.cornerWidth > 0 && geometry.cornerHeight > 0) {
        QPainterPath path;
        path.addRoundedRect(QRectF(x0, y0, x1 - x0 + 1, y1 - y0 + 1), geometry.cornerWidth / 2.0,
                            geometry.cornerHeight / 2.0);
        region = QRegion(path.toFillPolygon().toPolygon());
    } else {
        region = QRegion(x0, y0, x1 - x0 + 1, y1 - y0 + 1);
    }
    if (!valid || h == 0 || aw == 0)
        return region;
    const int position = direction % 16;
    const bool horizontalEdge = side <= 1;
    const int edge = side == 0 ? y0 : side == 1 ? y1 : side == 2 ? x0 : x1;
    const int start = horizontalEdge ? x0 : y0;
    const int end = horizontalEdge ? x1 : y1;
    int from = 0, to = 0;
    if (position == 0) {
        from = start + m;
        to = from + aw;
    } else if (position == 1) {
        from = end - m;
        to = from - aw;
    } else {
        from = (horizontalEdge ? anchor.x() : anchor.y()) - aw / 2;
        to = from + aw;
    }
    QPolygon triangle;
    if (horizontalEdge)
        triangle << anchor << QPoint(from, edge) << QPoint(to, edge);
    else
        triangle << anchor << QPoint(edge, from) << QPoint(edge, to);
    return region.united(QRegion(triangle, Qt::OddEvenFill));
}

} // namespace zyl
