#include "platform/ui/CompatibilityGlFormat.h"

#include <QImage>
#include <QOpenGLContext>
#include <QOpenGLWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <GL/gl.h>

namespace {

// Draws the left half red over a blue background through a display list.
class DisplayListWidget : public QOpenGLWidget {
  public:
    DisplayListWidget() { setFormat(platform::CompatibilityGlFormat()); }
    bool drawn = false;

  protected:
    void paintGL() override {
        const GLuint list = glGenLists(1);
        glNewList(list, GL_COMPILE);
        glColor3ub(255, 0, 0);
        glBegin(GL_QUADS);
        glVertex2f(-1.0f, -1.0f);
        glVertex2f(0.0f, -1.0f);
        glVertex2f(0.0f, 1.0f);
        glVertex2f(-1.0f, 1.0f);
        glEnd();
        glEndList();
        glClearColor(0.0f, 0.0f, 1.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        glCallList(list);
        glDeleteLists(list, 1);
        drawn = true;
    }
};

TEST(CompatibilityGlWidget, DrawsADisplayListInAQtWindow) {
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "the gl tier runs under Xvfb";
    DisplayListWidget widget;
    widget.resize(64, 48);
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    ASSERT_TRUE(QTest::qWaitFor([&] { return widget.drawn; }));

    ASSERT_NE(widget.context(), nullptr);
    EXPECT_EQ(widget.context()->format().profile(), QSurfaceFormat::CompatibilityProfile);

    const QImage image = widget.grabFramebuffer();
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.pixelColor(10, 24), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(50, 24), QColor(0, 0, 255));
}

} // namespace
