#include "shared/graphics/ui/BmpControl.h"

#include "Shared1/opengl/GlBits.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using zyl::opengl::BmpControl;

constexpr int kTestBitmapId = 90001;

// A square bitmap on the "bitmaps" search path: left half red, right half
// green.
void WriteTestBitmap(const yvd_test::ScratchFolder &folder, int size, QColor right) {
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(Qt::red);
    for (int y = 0; y < size; ++y)
        for (int x = size / 2; x < size; ++x)
            image.setPixelColor(x, y, right);
    ASSERT_TRUE(image.save(QString::fromStdString(
        (folder.Path() / (std::to_string(kTestBitmapId) + ".bmp")).string())));
}

class BmpControlTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "the gl tier runs under Xvfb";
        QDir::setSearchPaths("bitmaps", QDir::searchPaths("bitmaps")
                                            << QString::fromStdString(folder.Path().string()));
        control.SetEdgeStyle(-1);
        control.SetBackgroundColor(0xFFFFFF);
        control.resize(40, 40);
        control.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&control));
        ASSERT_TRUE(QTest::qWaitFor([&] { return control.Device().HasContext(); }));
    }

    yvd_test::ScratchFolder folder;
    BmpControl control;
};

TEST_F(BmpControlTest, ALargerBitmapIsCentredSoItsMiddleShows) {
    WriteTestBitmap(folder, 64, Qt::green);
    EXPECT_EQ(control.SetBitmap(kTestBitmapId, false, -1, -1), -1);
    ASSERT_TRUE(control.IsLoaded());
    const QImage picture = control.grabFramebuffer();
    // Offset (40 - 64) / 2 = -12: window column 19 is bitmap column 31.
    EXPECT_EQ(picture.pixelColor(19, 20), QColor(Qt::red));
    EXPECT_EQ(picture.pixelColor(20, 20), QColor(Qt::green));
    EXPECT_EQ(picture.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(picture.pixelColor(39, 39), QColor(Qt::green));
}

TEST_F(BmpControlTest, TheSameIdKeepsItsPixelsAndTakesTheNewPlacement) {
    WriteTestBitmap(folder, 8, Qt::green);
    control.SetBitmap(kTestBitmapId, false, -1, -1);
    WriteTestBitmap(folder, 8, Qt::blue);
    EXPECT_EQ(control.SetBitmap(kTestBitmapId, true, -1, -1), kTestBitmapId);
    // Stretched over the whole window from the pixels first loaded.
    const QImage picture = control.grabFramebuffer();
    EXPECT_EQ(picture.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(picture.pixelColor(39, 39), QColor(Qt::green));
}

TEST_F(BmpControlTest, AMissingResourceDrawsNothing) {
    EXPECT_EQ(control.SetBitmap(99999, false, 0, 0), -1);
    EXPECT_FALSE(control.IsLoaded());
    const QImage picture = control.grabFramebuffer();
    EXPECT_EQ(picture.pixelColor(5, 5), QColor(Qt::white));
}

} // namespace
