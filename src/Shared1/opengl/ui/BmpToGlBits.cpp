#include "Shared1/opengl/ui/BmpToGlBits.h"

#include "Shared1/opengl/GlBits.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

#include <cstring>

namespace zyl::opengl {

BmpToGlBits::BmpToGlBits(bool first, bool allowResize, bool third)
    : m_first(first), m_allowResize(allowResize), m_third(third) {}

bool BmpToGlBits::Convert(const QImage &image, GlBits &bits) const {
    if (image.isNull())
        return false;
    int width = 0, height = 0;
    bits.GetSize(width, height);
    const bool sameShape =
        width == image.width() && height == image.height() && bits.GetBitCount() == image.depth();
    if (!sameShape) {
        if (!m_allowResize)
            return false;
        bits.SetSize(image.width(), image.height());
    }
    bits.SetBitCount(32);
    // 32-bit pixels are blue, green, red and a fourth byte, rows bottom up.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const std::size_t rowBytes = std::size_t(rgb.width()) * 4;
    std::uint8_t *pixels = bits.Pixels();
    for (int row = 0; row < rgb.height(); ++row)
        std::memcpy(pixels + rowBytes * (rgb.height() - 1 - row), rgb.constScanLine(row), rowBytes);
    return rgb.height() > 0;
}

QImage ImageFromGlBits(GlBits &bits) {
    int width = 0, height = 0;
    bits.GetSize(width, height);
    const int bytesPerPixel = bits.GetBitCount() / 8;
    if (width <= 0 || height <= 0 || (bytesPerPixel != 3 && bytesPerPixel != 4))
        return {};
    QImage image(width, height, bytesPerPixel == 4 ? QImage::Format_RGB32 : QImage::Format_BGR888);
    const std::size_t rowBytes = std::size_t(width) * bytesPerPixel;
    const std::uint8_t *pixels = bits.Pixels();
    for (int row = 0; row < height; ++row)
        std::memcpy(image.scanLine(row), pixels + rowBytes * (height - 1 - row), rowBytes);
    return image;
}

void InstallGlBitsClipboard() {
    GlBits::SetClipboardHandler([](GlBits &bits) {
        const QImage image = ImageFromGlBits(bits);
        auto *clipboard = QGuiApplication::clipboard();
        if (image.isNull() || !clipboard)
            return false;
        clipboard->setImage(image);
        return true;
    });
}

} // namespace zyl::opengl
