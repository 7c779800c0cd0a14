#include "shared/printing/ui/PrintView.h"

#include "Shared1/mfc/controls/MessageRoutines.h"
#include "Shared1/opengl/ui/BmpToGlBits.h"
#include "shared/arcgis/ArcGisPrint.h"
#include "shared/graphics/gl/grPen.h"
#include "shared/printing/ui/PrintSettings.h"
#include "support/GlCanvasTest.h"
#include "support/TestFiles.h"
#include "support/ToolRun.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using zyl::zyl_printing::PrintView;

// A canvas of one world unit per pixel whose scene is white with a red left
// half and a blue bottom-right quarter. Each drawing notes the tile being
// drawn and the scales in force.
class PrintViewTest : public ::testing::Test {
  protected:
    struct Drawing {
        std::array<int, 4> tile;
        double pixelScaleX;
        double pointScale;
    };

    explicit PrintViewTest(int width = 500, int height = 400)
        : canvas(width, height), width(width), height(height) {
        canvas.view.SetViewMode(0);
        canvas.view.MakeCurrent();
        zyl::opengl::InstallGlBitsClipboard();
        zyl::mfc::MessageBoxFunctionSlot() = [this](zyl::mfc::MessageBoxRequest &request) {
            messages.push_back(request.text);
            return 1;
        };
    }
    ~PrintViewTest() override { zyl::mfc::MessageBoxFunctionSlot() = nullptr; }

    zyl::zyl_printing::PrintDrawCallback Scene() {
        return [this] {
            const ArcGisPrintState &state = GetArcGisPrintState();
            drawings.push_back({{state.tileX, state.tileY, state.tileWidth, state.tileHeight},
                                grGetPixelScaleX(),
                                zyl::opengl::Device::GetPointSpriteScale()});
            glClearColor(1, 1, 1, 1);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            const Pt3d offset = vwGetViewOffset();
            Quad(0, 0, width / 2.0, height, offset, 255, 0, 0);
            Quad(width / 2.0, 0, width, height / 2.0, offset, 0, 0, 255);
        };
    }
    static void Quad(double x0, double y0, double x1, double y1, const Pt3d &offset, int r, int g,
                     int b) {
        glColor3ub(static_cast<GLubyte>(r), static_cast<GLubyte>(g), static_cast<GLubyte>(b));
        glBegin(GL_QUADS);
        glVertex3d(x0 - offset.x, y0 - offset.y, 0);
        glVertex3d(x1 - offset.x, y0 - offset.y, 0);
        glVertex3d(x1 - offset.x, y1 - offset.y, 0);
        glVertex3d(x0 - offset.x, y1 - offset.y, 0);
        glEnd();
    }
    void Print(int kind, double factor, const char *file = nullptr) {
        PrintView(canvas.device, canvas.view, Scene(), kind, factor, file, 100, 0, false, true,
                  true, true);
    }
    static std::array<double, 6> Extents() {
        std::array<double, 6> box{};
        vwGetViewExtents(&box[0], &box[1], &box[2], &box[3], &box[4], &box[5]);
        return box;
    }

    yvd_test::GlCanvas canvas;
    int width;
    int height;
    std::vector<Drawing> drawings;
    std::vector<std::string> messages;
};

TEST_F(PrintViewTest, ScreenCopyIsReadStraightAndKeepsTheView) {
    canvas.view.Pan(30, 0, true); // a saved view to step back to
    const auto before = Extents();
    Print(1, 1.0);
    const QImage image = QGuiApplication::clipboard()->image();
    ASSERT_EQ(image.size(), QSize(500, 400));
    EXPECT_EQ(drawings.size(), 1u);
    EXPECT_EQ(Extents(), before);
}

TEST_F(PrintViewTest, DoubleFactorDrawsFourTilesAtScaledElements) {
    const auto before = Extents();
    Print(1, 2.0);
    const QImage image =
        QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(image.size(), QSize(1000, 800));
    EXPECT_EQ(image.pixel(100, 100), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(497, 790), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(503, 100), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(750, 600), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(990, 790), qRgb(0, 0, 255));

    ASSERT_EQ(drawings.size(), 5u); // four tiles and the window's own picture
    const std::array<int, 4> tiles[] = {
        {0, 0, 500, 400}, {500, 0, 500, 400}, {0, 400, 500, 400}, {500, 400, 500, 400}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(drawings[i].tile, tiles[i]);
        EXPECT_DOUBLE_EQ(drawings[i].pixelScaleX, 2.0);
        EXPECT_DOUBLE_EQ(drawings[i].pointScale, 2.0 / 1.2);
    }
    EXPECT_DOUBLE_EQ(drawings[4].pointScale, 1.0);
    EXPECT_DOUBLE_EQ(grGetPixelScaleX(), 1.0);
    EXPECT_FALSE(canvas.device.IsFixedSize());
    EXPECT_EQ(Extents(), before);
}

class OddWidthPrintViewTest : public PrintViewTest {
  protected:
    OddWidthPrintViewTest() : PrintViewTest(501, 400) {}
};

TEST_F(OddWidthPrintViewTest, TargetWidthIsAMultipleOfFourAndTheLastTileNarrower) {
    yvd_test::ScratchFolder folder;
    const std::string path = (folder.Path() / "picture.bmp").string();
    Print(2, 1.5, path.c_str());
    const QImage image(QString::fromStdString(path));
    ASSERT_EQ(image.size(), QSize(748, 600));
    ASSERT_EQ(drawings.size(), 5u);
    EXPECT_EQ(drawings[1].tile, (std::array<int, 4>{501, 0, 247, 400}));
    EXPECT_EQ(drawings[3].tile, (std::array<int, 4>{501, 400, 247, 200}));
    EXPECT_EQ(image.pixelColor(740, 595), QColor(Qt::blue));
}

TEST_F(PrintViewTest, AnEmptyWindowIsRefused) {
    PrintViewTest::canvas.device.SetBottomMargin(400);
    Print(1, 2.0);
    EXPECT_TRUE(drawings.empty());
    EXPECT_EQ(messages, std::vector<std::string>{"The graphics window has no picture to print."});
}

} // namespace
