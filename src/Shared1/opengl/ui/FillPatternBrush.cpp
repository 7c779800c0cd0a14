#include "Shared1/opengl/ui/FillPatternBrush.h"

#include "Shared1/opengl/primitives/FillPatterns.h"

#include <QApplication>
#include <QBitmap>
#include <QBrush>
#include <QPalette>

namespace zyl::opengl {

void MakeFillPatternBrush(int index, QBrush &brush, std::uint32_t colour) {
    if (index == 0) {
        brush = QBrush(QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF));
        return;
    }
    if (index == FILL_PATTERN_COUNT - 1) {
        brush = QApplication::palette().brush(QPalette::Button);
        return;
    }
    // Stipple rows run from the bottom, image rows from the top.
    const StippleMask &mask = FillPatternMask(index);
    StippleMask rowsFromTop{};
    for (int row = 0; row < 32; ++row)
        for (int column = 0; column < 4; ++column)
            rowsFromTop[row * 4 + column] = mask[(31 - row) * 4 + column];
    brush = QBrush(QBitmap::fromData(QSize(32, 32), rowsFromTop.data(), QImage::Format_Mono));
}

} // namespace zyl::opengl
