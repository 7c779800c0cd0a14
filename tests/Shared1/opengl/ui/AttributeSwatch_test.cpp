#include "Shared1/opengl/ui/AttributeSwatch.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

TEST(AttributeSwatch, SitsAThirdAcrossAndCentred) {
    QImage image(48, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setBackground(Qt::white);
        zyl::opengl::DrawAttributeSwatch(5, 0x00FF00, 0x0000FF, painter);
    }
    // An 8 x 8 ring at ((48 - 8) / 3, (20 - 8) / 2) = (13, 6).
    EXPECT_EQ(image.pixel(13 + 3, 6), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(13 + 3, 6 + 3), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(12 + 3, 5), qRgb(255, 255, 255));

    QImage quartered(48, 16, QImage::Format_RGB32);
    quartered.fill(Qt::white);
    {
        QPainter painter(&quartered);
        painter.setBackground(Qt::black);
        zyl::opengl::DrawAttributeSwatch(10, 0x00FF00, 0xFF000000, painter);
    }
    // The 16 x 16 mask at x = 10: row 2 starts its top arc at column 5.
    EXPECT_EQ(quartered.pixel(10 + 5, 2), qRgb(0, 255, 0));
    EXPECT_EQ(quartered.pixel(10 + 4, 2), qRgb(0, 0, 0));
    EXPECT_EQ(quartered.pixel(9, 2), qRgb(255, 255, 255));
}

} // namespace
