#include "Shared1/mfc/controls/BitmapButtonJUVL.h"

#include "Shared1/mfc/controls/BitmapResource.h"
#include "Shared1/mfc/controls/ControlIds.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <algorithm>
#include <qdrawutil.h>

namespace zyl {

namespace mfc {

namespace {
// The system border width the drawing measures in.
constexpr int kBorder = 1;

// One direction of the placement: the image's offset inside the item and the
// offset of the copied part inside the image.
std::pair<int, int> PlaceAlong(int inner, int image, bool nearEdge, bool farEdge) {
    int offset = 0;
    int source = 0;
    if (nearEdge) {
        offset = 2 * kBorder;
    } else if (farEdge) {
        offset = inner - image;
        if (offset < 2 * kBorder) {
            source = image - inner;
            offset = 2 * kBorder;
        }
    } else {
        offset = kBorder + (inner - image) / 2;
        if (offset < 2 * kBorder) {
            source = (image - inner) / 2;
            offset = 2 * kBorder;
        }
    }
    return {offset, source};
}
} // namespace

ButtonImagePlacement PlaceButtonImage(QSize item, QSize image, Qt::Alignment alignment,
                                      bool pressed) {
    const int width = item.width() - 4 * kBorder;
    const int height = item.height() - 4 * kBorder;
    const auto [fx, sx] =
        PlaceAlong(width, image.width(), alignment & Qt::AlignLeft, alignment & Qt::AlignRight);
    const auto [fy, sy] =
        PlaceAlong(height, image.height(), alignment & Qt::AlignTop, alignment & Qt::AlignBottom);
    const int dx = pressed ? kBorder : 0;
    const int dy = pressed ? kBorder : 0;
    ButtonImagePlacement placement;
    placement.focus =
        QRect(QPoint(fx + dx, fy + dy), QPoint(fx + dx + image.width() + 2 * kBorder - 1,
                                               fy + dy + image.height() + 2 * kBorder - 1));
    placement.source = QPoint(sx, sy);
    placement.target = QPoint(fx + kBorder + dx, fy + kBorder + dy);
    placement.copy = QSize(std::max(0, std::min(width - fx - kBorder - 2 * dx, image.width())),
                           std::max(0, std::min(height - fy - kBorder - 2 * dy, image.height())));
    return placement;
}

void DitherImage(QImage &image, QColor face) {
    if (image.format() != QImage::Format_ARGB32 && image.format() != QImage::Format_RGB32)
        image = image.convertToFormat(QImage::Format_ARGB32);
    for (int i = 0; i < image.width(); i += 2)
        for (int j = 0; j < image.height(); ++j)
            if (i + j % 2 < image.width())
                image.setPixelColor(i + j % 2, j, face);
}

} // namespace mfc

CBitmapButtonJUVL::CBitmapButtonJUVL(const QString &text, QWidget *parent)
    : QPushButton(text, parent) {
    setMouseTracking(true);
}

void CBitmapButtonJUVL::SetBitmaps(int normalId, int pressedId, int disabledId) {
    if (normalId >= 0)
        m_normal = normalId;
    if (pressedId >= 0)
        m_pressed = pressedId;
    if (disabledId >= 0)
        m_disabled = disabledId;
    update();
}

void CBitmapButtonJUVL::SetImageAlignment(Qt::Alignment alignment) {
    m_alignment = alignment;
    update();
}

QImage CBitmapButtonJUVL::ImageForState(bool pressed, bool disabled) const {
    if (pressed && m_pressed != 0)
        return mfc::LoadBitmapResource(m_pressed);
    if (disabled) {
        if (m_disabled != 0)
            return mfc::LoadBitmapResource(m_disabled);
        QImage image = mfc::LoadBitmapResource(m_normal);
        if (!image.isNull())
            mfc::DitherImage(image, palette().color(QPalette::Button));
        return image;
    }
    return mfc::LoadBitmapResource(m_normal);
}

void CBitmapButtonJUVL::DrawItem(QPainter &painter) {
    const bool pressed = isDown();
    // Loaded anew on every draw, so a changed resource shows at once.
    const QImage image = ImageForState(pressed, !isEnabled());
    const mfc::ButtonImagePlacement placement =
        mfc::PlaceButtonImage(size(), image.size(), m_alignment, pressed);
    qDrawShadePanel(&painter, rect(), palette(), pressed, 1, &palette().brush(QPalette::Button));
    if (!image.isNull())
        painter.drawImage(placement.target, image, QRect(placement.source, placement.copy));
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = placement.focus;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

void CBitmapButtonJUVL::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    DrawItem(painter);
}

void CBitmapButtonJUVL::mouseMoveEvent(QMouseEvent *event) {
    mfc::NotifyControlHover(this);
    QPushButton::mouseMoveEvent(event);
    // The move belongs to the control, not to the dialog around it.
    event->accept();
}

} // namespace zyl
