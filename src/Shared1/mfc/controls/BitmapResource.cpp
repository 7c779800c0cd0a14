#include "Shared1/mfc/controls/BitmapResource.h"

#include <QDir>

namespace zyl::mfc {

QImage LoadBitmapResource(int id) {
    if (id <= 0)
        return {};
    static const bool searchPathSet = [] {
        QDir::addSearchPath("bitmaps", ":/bitmaps");
        return true;
    }();
    (void)searchPathSet;
    for (const char *suffix : {".bmp", ".png"}) {
        QImage image(QString("bitmaps:%1%2").arg(id).arg(suffix));
        if (!image.isNull())
            return image;
    }
    return {};
}

} // namespace zyl::mfc
