#include "Shared1/mfc/controls/BitmapResource.h"

#include <QDir>
#include <cstdlib>

namespace zyl::mfc {

QImage LoadBitmapResource(int id) {
    if (id <= 0)
        return {};
    return LoadBitmapResource(std::to_string(id));
}

QImage LoadBitmapResource(const std::string &name) {
    if (name.empty())
        return {};
    if (name.front() == '#')
        return LoadBitmapResource(std::atoi(name.c_str() + 1));
    static const bool searchPathSet = [] {
        QDir::addSearchPath("bitmaps", ":/bitmaps");
        return true;
    }();
    (void)searchPathSet;
    for (const char *suffix : {".bmp", ".png"}) {
        QImage image(QString("bitmaps:%1%2").arg(QString::fromStdString(name)).arg(suffix));
        if (!image.isNull())
            return image;
    }
    return {};
}

QImage BitmapSlice(const QImage &strip, int image, int width, int height, std::uint32_t mask) {
    if (strip.isNull() || (image + 1) * width > strip.width())
        return {};
    QImage slice =
        strip.copy(image * width, 0, width, height).convertToFormat(QImage::Format_ARGB32);
    const QRgb transparent = qRgb(mask & 0xFF, (mask >> 8) & 0xFF, (mask >> 16) & 0xFF);
    for (int y = 0; y < slice.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(slice.scanLine(y));
        for (int x = 0; x < slice.width(); ++x)
            if ((line[x] & 0xFFFFFF) == (transparent & 0xFFFFFF))
                line[x] = 0;
    }
    return slice;
}

std::vector<QImage> LoadImageList(int id, int width, std::uint32_t mask) {
    const QImage strip = LoadBitmapResource(id);
    std::vector<QImage> images;
    for (int image = 0; width > 0 && (image + 1) * width <= strip.width(); ++image)
        images.push_back(BitmapSlice(strip, image, width, strip.height(), mask));
    return images;
}

} // namespace zyl::mfc
