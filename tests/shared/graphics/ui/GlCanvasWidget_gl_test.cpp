#include "Shared1/fonts/gl/FontCache.h"
#include "shared/graphics/gl/grDrawBuffer.h"
#include "shared/graphics/gl/grPen.h"
#include "shared/graphics/ui/GlCanvasWidget.h"

#include <GL/gl.h>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

namespace {

void DrawXorSquare() {
    glEnable(GL_COLOR_LOGIC_OP);
    glLogicOp(GL_XOR);
    glColor3ub(255, 255, 255);
    grFillRect(10, 10, 20, 20);
    glDisable(GL_COLOR_LOGIC_OP);
    grFlush();
}

TEST(GlCanvasWidget, ShowsTheFrontImageWithItsXorMarks) {
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "the gl tier runs under Xvfb";
    GlCanvasWidget canvas;
    canvas.resize(80, 60);
    bool ready = false;
    canvas.SetContextReadyHandler([&ready] { ready = true; });
    canvas.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&canvas));
    ASSERT_TRUE(QTest::qWaitFor([&] { return ready; }));
    EXPECT_EQ(zyl::opengl::priv::GetFontScale(), canvas.logicalDpiY() / 96.0);

    canvas.Device().MakeCurrent();
    canvas.View().MakeCurrent();
    canvas.Device().SetBackgroundColor(0x00800000); // blue 128
    grSetDrawTarget(1, 1);
    grClearScreen();
    ASSERT_TRUE(canvas.Device().FinishFrame());
    const QImage plain = canvas.grabFramebuffer();
    EXPECT_EQ(plain.pixelColor(20, 20), QColor(0, 0, 128));

    canvas.Device().MakeCurrent();
    grSetDrawTarget(0, 1);
    DrawXorSquare();
    const QImage marked = canvas.grabFramebuffer();
    EXPECT_EQ(marked.pixelColor(20, 20), QColor(255, 255, 127));
    EXPECT_EQ(marked.pixelColor(50, 40), QColor(0, 0, 128));

    canvas.Device().MakeCurrent();
    DrawXorSquare();
    EXPECT_EQ(canvas.grabFramebuffer(), plain);
}

} // namespace
