#include "Shared1/opengl/primitives/FillPatterns.h"
#include "Shared1/opengl/ui/FillPatternBrush.h"
#include "support/SurfacelessGlTest.h"

#include <GL/gl.h>
#include <QApplication>
#include <QBrush>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <gtest/gtest.h>

namespace {

using FillPatternBrushTest = yvd_test::SurfacelessGlTest;

// Which pixels of a 64 x 64 picture, rows from the top, a pattern marks.
std::vector<bool> GlStippledPixels(int index) {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    zyl::opengl::ApplyFillPatternStipple(index);
    glColor3ub(0, 0, 0);
    glRectf(-1, -1, 1, 1);
    std::vector<unsigned char> rgba(64 * 64 * 4);
    glReadPixels(0, 0, 64, 64, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    std::vector<bool> marked(64 * 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            marked[(63 - y) * 64 + x] = rgba[(y * 64 + x) * 4] == 0;
    return marked;
}

std::vector<bool> BrushPaintedPixels(const QBrush &brush) {
    QImage image(64, 64, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter(&image).fillRect(image.rect(), brush);
    std::vector<bool> marked(64 * 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            marked[y * 64 + x] = qRed(image.pixel(x, y)) == 0;
    return marked;
}

TEST_F(FillPatternBrushTest, PatternsShowTheSamePictureAsTheStipple) {
    for (int index : {1, 3, 4, 7}) {
        QBrush brush;
        zyl::opengl::MakeFillPatternBrush(index, brush, 0x0000FF);
        const std::vector<bool> stippled = GlStippledPixels(index);
        EXPECT_EQ(BrushPaintedPixels(brush), stippled) << index;
        EXPECT_NE(std::count(stippled.begin(), stippled.end(), true), 0) << index;
    }
}

TEST_F(FillPatternBrushTest, SolidAndEmptyPatterns) {
    QBrush brush;
    zyl::opengl::MakeFillPatternBrush(0, brush, 0x0000FF);
    EXPECT_EQ(brush.style(), Qt::SolidPattern);
    EXPECT_EQ(brush.color(), QColor(255, 0, 0));
    const std::vector<bool> solid = GlStippledPixels(0);
    EXPECT_FALSE(glIsEnabled(GL_POLYGON_STIPPLE));
    EXPECT_EQ(std::count(solid.begin(), solid.end(), true), 64 * 64);

    // The empty mask: the button face in a dialog, nothing drawn by GL.
    zyl::opengl::MakeFillPatternBrush(23, brush, 0x0000FF);
    EXPECT_EQ(brush.color(), QApplication::palette().color(QPalette::Button));
    const std::vector<bool> empty = GlStippledPixels(23);
    EXPECT_TRUE(glIsEnabled(GL_POLYGON_STIPPLE));
    EXPECT_EQ(std::count(empty.begin(), empty.end(), true), 0);
}

} // namespace
