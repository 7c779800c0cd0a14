#include "Shared1/mfc/controls/ScreenSize.h"

#include <QGuiApplication>
#include <QScreen>

std::function<void(int &width, int &height)> &ScreenSizeSeam() {
    static std::function<void(int &, int &)> seam;
    return seam;
}

void appGetScreenSize(int &width, int &height) {
    width = 800;
    height = 600;
    if (ScreenSizeSeam()) {
        ScreenSizeSeam()(width, height);
        return;
    }
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        width = screen->size().width();
        height = screen->size().height();
    }
}
