#include "Shared1/mfc/controls/BitmapButtonJUVLEX.h"

#include "Shared1/mfc/controls/ControlIds.h"
#include "Shared1/opengl/TintAndGrayBitmap.h"

#include <QBitmap>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <algorithm>
#include <qdrawutil.h>

namespace zyl {

namespace mfc {

namespace {
// The system border width the drawing measures in.
constexpr int kSystemBorder = 1;

int PlaceAlongEX(int itemLength, int length, bool nearEdge, bool farEdge) {
    const int innerStart = 2 * kSystemBorder;
    const int innerEnd = itemLength - 2 * kSystemBorder;
    if (nearEdge)
        return 0;
    if (farEdge)
        return innerEnd - length;
    return (innerStart + innerEnd) / 2 - length / 2;
}

QPixmap Masked(const QImage &image, QColor maskColour) {
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setMask(QBitmap::fromImage(image.createMaskFromColor(maskColour.rgb())));
    return pixmap;
}
} // namespace

void MakeNormalAndGreyedImages(const QImage &bitmap, QColor maskColour, QPixmap (&images)[2]) {
    const QImage normal = bitmap.convertToFormat(QImage::Format_RGB32);
    QImage greyed = normal.copy();
    const QRgb mask = maskColour.rgb();
    const std::uint32_t maskValue = qRed(mask) | (qGreen(mask) << 8) | (qBlue(mask) << 16);
    TintAndGrayBitmap(reinterpret_cast<std::uint32_t *>(greyed.bits()), greyed.width(),
                      greyed.height(), maskValue);
    images[0] = Masked(normal, maskColour);
    images[1] = Masked(greyed, maskColour);
}

QRect PlaceButtonImageEX(QSize item, QSize image, Qt::Alignment alignment, bool pressed) {
    const int width = std::max(0, std::min(image.width(), item.width() - 4 * kSystemBorder));
    const int height = std::max(0, std::min(image.height(), item.height() - 4 * kSystemBorder));
    const int offset = pressed ? kSystemBorder : 0;
    const int x =
        PlaceAlongEX(item.width(), width, alignment & Qt::AlignLeft, alignment & Qt::AlignRight);
    const int y =
        PlaceAlongEX(item.height(), height, alignment & Qt::AlignTop, alignment & Qt::AlignBottom);
    return QRect(x + offset, y + offset, width, height);
}

} // namespace mfc

CBitmapButtonJUVLEX::CBitmapButtonJUVLEX(const QString &text, QWidget *parent)
    : QPushButton(text, parent) {
    setMouseTracking(true);
}

void CBitmapButtonJUVLEX::SetImage(const QImage &bitmap, QColor maskColour) {
    mfc::MakeNormalAndGreyedImages(bitmap, maskColour, m_images);
    update();
}

void CBitmapButtonJUVLEX::SetImageAlignment(Qt::Alignment alignment) {
    m_alignment = alignment;
    update();
}

void CBitmapButtonJUVLEX::DrawItem(QPainter &painter) {
    const bool pressed = isDown();
    qDrawShadePanel(&painter, rect(), palette(), pressed, 1, &palette().brush(QPalette::Button));
    const QPixmap &image = m_images[isEnabled() ? 0 : 1];
    if (!image.isNull()) {
        const QRect target = mfc::PlaceButtonImageEX(size(), image.size(), m_alignment, pressed);
        painter.drawPixmap(target.topLeft(), image, QRect(QPoint(0, 0), target.size()));
    }
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = rect().adjusted(2, 2, -2, -2);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

void CBitmapButtonJUVLEX::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    DrawItem(painter);
}

void CBitmapButtonJUVLEX::mouseMoveEvent(QMouseEvent *event) {
    mfc::NotifyControlHover(this);
    QPushButton::mouseMoveEvent(event);
    // The move belongs to the control, not to the dialog around it.
    event->accept();
}

} // namespace zyl
