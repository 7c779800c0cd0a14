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

} // namespace zyl::mfc
