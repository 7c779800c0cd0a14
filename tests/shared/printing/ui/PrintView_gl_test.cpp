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
#include <cstdlib>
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
            // The scale legend leaves the pen's outline mode behind.
            glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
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

// A Letter page with 1 inch margins on the PDF printer at 600 dots per
// inch: the 500 x 400 picture is printed 6.5 inches wide.
class PagePrintTest : public PrintViewTest {
  protected:
    PagePrintTest() {
        using namespace zyl::zyl_printing;
        PrintSettings &settings = GetPrintSettings();
        settings = PrintSettings{};
        settings.printerName = kPdfPrinterName;
        settings.outputFile = pdf;
        settings.pageLayout =
            QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF());
        settings.pictureWidth = 500;
        settings.pictureHeight = 400;
        settings.viewMax[0] = 500;
        settings.showScaleLegend = true;
    }
    ~PagePrintTest() override { zyl::zyl_printing::GetPrintSettings() = {}; }

    // The printed page at 100 dots per inch.
    QImage PrintedPage() {
        zyl::zyl_printing::UpdateFromPrinter(0);
        Print(0, 1.0);
        const std::string png = (folder.Path() / "page").string();
        EXPECT_EQ(
            yvd_test::RunTool({"pdftoppm", "-r", "100", "-png", "-singlefile", pdf, png}).status,
            0);
        return QImage(QString::fromStdString(png + ".png")).convertToFormat(QImage::Format_RGB32);
    }
    // The page's pictures are compressed: colours are near, not exact.
    static bool Near(QRgb pixel, QRgb colour) {
        return std::abs(qRed(pixel) - qRed(colour)) < 40 &&
               std::abs(qGreen(pixel) - qGreen(colour)) < 40 &&
               std::abs(qBlue(pixel) - qBlue(colour)) < 40;
    }
    // Pixels in the box that are neither red nor white.
    static int OtherPixels(const QImage &page, int x0, int y0, int x1, int y1) {
        int count = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (!Near(page.pixel(x, y), qRgb(255, 0, 0)) &&
                    !Near(page.pixel(x, y), qRgb(255, 255, 255)))
                    ++count;
        return count;
    }

    // How far left of the column the dark pixels of the rows reach.
    static int DarkReachLeftOf(const QImage &page, int column, int y0, int y1) {
        int left = column;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < column; ++x)
                if (qRed(page.pixel(x, y)) < 80 && qGreen(page.pixel(x, y)) < 80)
                    left = std::min(left, x);
        return column - left;
    }

    yvd_test::ScratchFolder folder;
    const std::string pdf = (folder.Path() / "page.pdf").string();
};

TEST_F(PagePrintTest, OnePageWithThePictureAtTheMargins) {
    const QImage page = PrintedPage();
    const yvd_test::ToolRun info = yvd_test::RunTool({"pdfinfo", pdf});
    EXPECT_NE(info.output.find("Pages:           1\n"), std::string::npos) << info.output;
    EXPECT_NE(info.output.find("612 x 792 pts"), std::string::npos) << info.output;
    ASSERT_EQ(page.size(), QSize(850, 1100));
    // The picture's bottom-left corner, where its view is anchored, lies at
    // the left margin and 5.2 inches below the top margin.
    int left = page.width(), bottom = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (Near(page.pixel(x, y), qRgb(255, 0, 0))) {
                left = std::min(left, x);
                bottom = std::max(bottom, y);
            }
    EXPECT_NEAR(left, 100, 2);
    EXPECT_NEAR(bottom, 620, 2);
    EXPECT_TRUE(Near(page.pixel(700, 600), qRgb(0, 0, 255)));
    EXPECT_TRUE(Near(page.pixel(700, 300), qRgb(255, 255, 255)));
}

TEST_F(PagePrintTest, ScaleLegendOnlyWhenBothScalesAreEqual) {
    // The bar ends at the picture's centre (4.25 inches) one inch long, just
    // above its bottom (6.2 inches), inside the red half.
    const QImage withLegend = PrintedPage();
    EXPECT_GT(OtherPixels(withLegend, 320, 600, 425, 620), 50);
    EXPECT_NEAR(DarkReachLeftOf(withLegend, 425, 600, 620), 100, 3);

    zyl::zyl_printing::GetPrintSettings().maintainAspectRatio = false;
    const QImage unequal = PrintedPage();
    // Nothing but the red half at the bottom centre of the 9 inch picture.
    EXPECT_EQ(OtherPixels(unequal, 300, 900, 415, 995), 0);
}

TEST_F(PagePrintTest, CentimetreLegendIsOneCentimetreLong) {
    zyl::zyl_printing::PrintSettings &settings = zyl::zyl_printing::GetPrintSettings();
    settings.units = 1; // margins of 1 cm
    const QImage page = PrintedPage();
    // The picture is 19.59 cm wide from 1 cm: its centre lies at 4.25 inches,
    // its bottom 1 + 15.67 cm from the top.
    EXPECT_NEAR(DarkReachLeftOf(page, 425, 640, 658), 100 / 2.54, 3);
}

} // namespace
