#include "shared/graphics/ui/grBitmapToBytes.h"

#include "Shared1/opengl/GlProcessState.h"

#include <QImage>

std::unique_ptr<std::uint8_t[]> grBitmapToBytes(const QImage &bitmap, int *width, int *height,
                                                int alignment, int kind) {
    if (bitmap.isNull() || (alignment != 1 && alignment != 2 && alignment != 4 && alignment != 8))
        return nullptr;
    const int w = bitmap.width(), h = bitmap.height();
    if (width)
        *width = w;
    if (height)
        *height = h;
    const int pixelBytes = kind == 0 ? 3 : 4;
    const std::size_t rowBytes =
        (std::size_t(w) * pixelBytes + alignment - 1) / alignment * alignment;
    auto bytes = std::make_unique<std::uint8_t[]>(rowBytes * h);
    const std::uint8_t penAlpha = zyl::opengl::GlState().penAlpha;
    for (int row = 0; row < h; ++row) {
        std::uint8_t *out = bytes.get() + rowBytes * row;
        const int y = h - 1 - row;
        for (int x = 0; x < w; ++x) {
            const QRgb pixel = bitmap.pixel(x, y);
            const int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
            *out++ = static_cast<std::uint8_t>(r);
            *out++ = static_cast<std::uint8_t>(g);
            *out++ = static_cast<std::uint8_t>(b);
            if (pixelBytes == 4)
                *out++ = kind == 1   ? penAlpha
                         : kind == 2 ? static_cast<std::uint8_t>((r + g + b) / 3)
                                     : 0;
        }
    }
    return bytes;
}
