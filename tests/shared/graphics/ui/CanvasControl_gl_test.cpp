#include "Shared1/mfc/controls/DialogJUVL.h"
#include "Shared1/mfc/controls/MessageIds.h"
#include "shared/graphics/ui/CanvasControl.h"

#include <GL/gl.h>
#include <QImage>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using zyl::opengl::CanvasControl;

// A dialog that paints its canvas black and notes what reaches it, and
// whether the canvas's own device and view were current each time.
class CanvasHolder : public zyl::CDialogJUVL {
  public:
    CanvasHolder() : CDialogJUVL(3400, nullptr) {
        auto *layout = new QVBoxLayout(this);
        canvas = Control(1001, new CanvasControl);
        canvas->setMinimumSize(80, 60);
        layout->addWidget(canvas);
    }

    void OnCanvasDraw(int controlId, int width, int height) override {
        Note("draw " + std::to_string(controlId) + " " + std::to_string(width) + "x" +
             std::to_string(height));
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    void OnCanvasButtonDown(int controlId, int x, int y, zyl::CanvasMouseEvent *event) override {
        Note("down " + std::to_string(controlId) + " " + Point(x, y, event));
    }
    void OnCanvasDrag(int, int x, int y, zyl::CanvasMouseEvent *event) override {
        Note("drag " + Point(x, y, event));
    }
    void OnCanvasButtonUp(int, int x, int y, zyl::CanvasMouseEvent *event) override {
        Note("up " + Point(x, y, event));
    }

    CanvasControl *canvas;
    std::vector<std::string> notes;
    bool canvasWasCurrent = true;

  private:
    static std::string Point(int x, int y, const zyl::CanvasMouseEvent *event) {
        return std::to_string(x) + "," + std::to_string(y) + " b" + std::to_string(event->button);
    }
    void Note(const std::string &text) {
        notes.push_back(text);
        canvasWasCurrent = canvasWasCurrent && grGetCurrentDevice() == &canvas->Device() &&
                           vwGetCurrentView() == &canvas->View();
    }
};

class CanvasControlTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "the gl tier runs under Xvfb";
        other.resize(40, 40);
        other.show();
        holder.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&holder));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
        ASSERT_TRUE(QTest::qWaitFor([&] { return holder.canvas->Device().HasContext(); }));
    }

    GlCanvasWidget other;
    CanvasHolder holder;
};

TEST_F(CanvasControlTest, PaintingAsksTheDialogAndRestoresTheCanvasThatWasCurrent) {
    other.Device().MakeCurrent();
    other.View().MakeCurrent();
    holder.notes.clear();
    const QImage picture = holder.canvas->grabFramebuffer();
    ASSERT_FALSE(holder.notes.empty());
    EXPECT_EQ(holder.notes.back(), "draw 1001 " + std::to_string(holder.canvas->Width()) + "x" +
                                       std::to_string(holder.canvas->Height()));
    EXPECT_TRUE(holder.canvasWasCurrent);
    EXPECT_EQ(picture.pixelColor(20, 20), QColor(0, 0, 0));
    EXPECT_EQ(grGetCurrentDevice(), &other.Device());
    EXPECT_EQ(vwGetCurrentView(), &other.View());
}

TEST_F(CanvasControlTest, ALeftDragReachesTheDialogAsDownMovesAndUp) {
    int notifications = 0;
    QObject::connect(holder.canvas, &CanvasControl::Command, [&](int code, int id) {
        notifications += code == CanvasControl::kMouseMoveNotification && id == 1001 ? 1 : 0;
    });
    holder.notes.clear();
    QTest::mousePress(holder.canvas, Qt::LeftButton, {}, QPoint(10, 12));
    QTest::mouseMove(holder.canvas, QPoint(20, 22));
    QTest::mouseMove(holder.canvas, QPoint(30, 32));
    QTest::mouseRelease(holder.canvas, Qt::LeftButton, {}, QPoint(30, 32));
    std::vector<std::string> forwarded;
    for (const std::string &note : holder.notes)
        if (note.rfind("draw", 0) != 0)
            forwarded.push_back(note);
    EXPECT_EQ(forwarded, (std::vector<std::string>{"down 1001 10,12 b1", "drag 20,22 b1",
                                                   "drag 30,32 b1", "up 30,32 b1"}));
    EXPECT_EQ(notifications, 2);
    EXPECT_TRUE(holder.canvasWasCurrent);
    EXPECT_EQ(holder.focusWidget(), holder.canvas);
    EXPECT_EQ(holder.canvas->SetControlCursor(Qt::CrossCursor).shape(), Qt::ArrowCursor);
    EXPECT_EQ(holder.canvas->cursor().shape(), Qt::CrossCursor);
}

TEST_F(CanvasControlTest, ADisabledCanvasIsVeiledInItsBackground) {
    holder.canvas->SetBackgroundColor(0x00FFFFFF);
    holder.canvas->setEnabled(false);
    const QColor veiled = holder.canvas->grabFramebuffer().pixelColor(20, 20);
    EXPECT_NEAR(veiled.red(), 191, 2);
    EXPECT_NEAR(veiled.green(), 191, 2);
    EXPECT_NEAR(veiled.blue(), 191, 2);
    holder.canvas->setEnabled(true);
    EXPECT_EQ(holder.canvas->grabFramebuffer().pixelColor(20, 20), QColor(0, 0, 0));
}

TEST_F(CanvasControlTest, TheEdgeFramesThePictureUnlessItIsSwitchedOff) {
    const QImage framed = holder.canvas->grabFramebuffer();
    const QPalette &colours = holder.canvas->palette();
    // Within one step of each channel: the colours pass through GL as floats.
    const auto expectShade = [&](int x, int y, QPalette::ColorRole role) {
        const QColor shown = framed.pixelColor(x, y), wanted = colours.color(role);
        EXPECT_NEAR(shown.red(), wanted.red(), 1) << x << "," << y;
        EXPECT_NEAR(shown.green(), wanted.green(), 1) << x << "," << y;
        EXPECT_NEAR(shown.blue(), wanted.blue(), 1) << x << "," << y;
    };
    expectShade(0, 0, QPalette::Midlight);
    expectShade(framed.width() - 1, framed.height() - 1, QPalette::Shadow);
    expectShade(1, 1, QPalette::Shadow);
    EXPECT_EQ(framed.pixelColor(2, 2), QColor(0, 0, 0));
    EXPECT_EQ(holder.canvas->SetEdgeStyle(-1), 9);
    EXPECT_EQ(holder.canvas->grabFramebuffer().pixelColor(0, 0), QColor(0, 0, 0));
}

} // namespace
