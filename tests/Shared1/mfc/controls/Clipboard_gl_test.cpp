#include "Shared1/mfc/controls/Clipboard.h"

#include "Shared1/opengl/ui/BmpToGlBits.h"
#include "support/GlCanvasTest.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <gtest/gtest.h>

namespace {

TEST(CopyViewToClipboard, PutsTheCurrentCanvasAtTheAskedScale) {
    yvd_test::GlCanvas canvas(200, 100);
    zyl::opengl::InstallGlBitsClipboard();
    const auto green = [] {
        glClearColor(0, 1, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    };
    const struct {
        double scale;
        bool useScale;
        QSize size;
    } cases[] = {{2.0, true, {400, 200}}, {2.0, false, {200, 100}}};
    for (const auto &c : cases) {
        zyl::CopyViewToClipboard(green, c.scale, c.useScale, true, true, true);
        const QImage image = QGuiApplication::clipboard()->image();
        EXPECT_EQ(image.size(), c.size);
        EXPECT_EQ(image.pixelColor(10, 10), QColor(Qt::green));
    }
}

} // namespace
