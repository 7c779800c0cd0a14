#include "Shared1/mfc/controls/BitmapFrame.h"

#include "Shared1/mfc/controls/BitmapButtonJUVLEX.h"

#include <QPainter>
#include <algorithm>

namespace zyl {

namespace {

constexpr int kHorizontalBits = 0x300;
constexpr int kVerticalBits = 0xC00;

// Centred for no bits or both, else at the near or the far edge.
int PlaceInFrame(int bits, int nearBit, int farBit, int start, int end, int length) {
    if (bits == nearBit)
        return start;
    if (bits == farBit)
        return end - length;
    return (start + end) / 2 - length / 2;
}

} // namespace

CBitmapFrame::CBitmapFrame(QWidget *parent) : QAbstractButton(parent) {}

int CBitmapFrame::ReplaceStyleBits(int mask, int bits) {
    const int previous = m_style & mask;
    m_style = (m_style & ~mask) | (bits & mask);
    update();
    return previous;
}

int CBitmapFrame::SetHorizontalAlignment(int styleBits) {
    return ReplaceStyleBits(kHorizontalBits, styleBits);
}

int CBitmapFrame::SetVerticalAlignment(int styleBits) {
    return ReplaceStyleBits(kVerticalBits, styleBits);
}

void CBitmapFrame::SetBitmap(const QImage &bitmap, unsigned transparentColour) {
    const QColor mask(transparentColour & 0xFF, (transparentColour >> 8) & 0xFF,
                      (transparentColour >> 16) & 0xFF);
    mfc::MakeNormalAndGreyedImages(bitmap, mask, m_images);
    update();
}

QRect CBitmapFrame::DrawnRect() const {
    if (m_images[0].isNull())
        return {};
    const QRect frame = rect();
    const int width = std::min(m_images[0].width(), frame.width());
    const int height = std::min(m_images[0].height(), frame.height());
    const int x = PlaceInFrame(m_style & kHorizontalBits, BS_LEFT, BS_RIGHT, frame.left(),
                               frame.left() + frame.width(), width);
    const int y = PlaceInFrame(m_style & kVerticalBits, BS_TOP, BS_BOTTOM, frame.top(),
                               frame.top() + frame.height(), height);
    return QRect(x, y, width, height);
}

void CBitmapFrame::paintEvent(QPaintEvent *) {
    const QRect target = DrawnRect();
    if (!isVisible() || target.isEmpty())
        return;
    QPainter painter(this);
    painter.drawPixmap(target.topLeft(), m_images[DrawnImage()],
                       QRect(QPoint(0, 0), target.size()));
}

} // namespace zyl
