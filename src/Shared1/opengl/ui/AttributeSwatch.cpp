#include "Shared1/opengl/ui/AttributeSwatch.h"

#include "Shared1/opengl/PointSprites.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainter>

namespace zyl::opengl {

void DrawAttributeSwatch(int symbol, std::uint32_t fallback, std::uint32_t colour,
                         QPainter &painter) {
    const QColor back = painter.background().color();
    const std::uint32_t background = static_cast<std::uint32_t>(back.red()) |
                                     static_cast<std::uint32_t>(back.green()) << 8 |
                                     static_cast<std::uint32_t>(back.blue()) << 16;
    int size = 0;
    const std::vector<std::uint32_t> pixels =
        PointSprites::SwatchPixels(symbol, fallback, colour, background, size);
    QImage image(size, size, QImage::Format_RGB32);
    for (int row = 0; row < size; ++row)
        for (int column = 0; column < size; ++column)
            image.setPixel(column, row, pixels[row * size + column]);
    // The whole paint device, or the clip when the painter has one.
    QRect target(0, 0, painter.device()->width(), painter.device()->height());
    if (painter.hasClipping())
        target = painter.clipBoundingRect().toAlignedRect();
    painter.drawImage(target.left() + (target.width() - size) / 3,
                      target.top() + (target.height() - size) / 2, image);
}

} // namespace zyl::opengl
