#include "platform/ui/CompatibilityGlFormat.h"
#include "support/HalfRedScene.h"

#include <QImage>
#include <QOpenGLContext>
#include <QOpenGLWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Draws the half-red scene through a display list.
class DisplayListWidget : public QOpenGLWidget {
  public:
    DisplayListWidget() { setFormat(platform::CompatibilityGlFormat()); }
    bool drawn = false;

  protected:
    void paintGL() override {
        const GLuint list = yvd_test::CompileHalfRedList();
        yvd_test::DrawHalfRedScene(list);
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
