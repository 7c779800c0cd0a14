#include "shared/printing/ui/PrintSettings.h"

#include "Shared1/mfc/controls/MessageRoutines.h"

#include <QPrinter>
#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace zyl::zyl_printing;

class PrintSettingsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GetPrintSettings() = PrintSettings{};
        GetPrintSettings().printerName = kPdfPrinterName;
        zyl::mfc::MessageBoxFunctionSlot() = [this](zyl::mfc::MessageBoxRequest &request) {
            messages.push_back(request.text);
            return 1;
        };
    }
    void TearDown() override {
        zyl::mfc::MessageBoxFunctionSlot() = nullptr;
        ChoosePrinterFunctionSlot() = ShowQtPrintDialog;
        GetPrintSettings() = PrintSettings{};
    }
    // An 8.5 x 11 inch page, 1 inch margins, an 800 x 600 picture of a view
    // 1000 world units wide.
    static void SetLetterPage() {
        PrintSettings &settings = GetPrintSettings();
        settings.paperWidth = 8.5;
        settings.paperHeight = 11;
        settings.pictureWidth = 800;
        settings.pictureHeight = 600;
        settings.viewMin[0] = 0;
        settings.viewMax[0] = 1000;
    }
    std::vector<std::string> messages;
};

TEST_F(PrintSettingsTest, PaperSizeInTheSettingsUnitAtTheCappedResolution) {
    GetPrintSettings().pageLayout =
        QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF());
    const std::unique_ptr<QPrinter> printer = GetPrinterDC(false);
    ASSERT_TRUE(printer);
    const PrinterPaper paper = ReadPrinterPaper(*printer);
    EXPECT_EQ(paper.resolution, 600);
    EXPECT_NEAR(paper.width, 8.5, 1e-9);
    EXPECT_NEAR(paper.height, 11, 1e-9);
    EXPECT_NEAR(PrintLengthInUnit(paper.width), 8.5, 1e-9);
    GetPrintSettings().units = 1;
    EXPECT_NEAR(PrintLengthInUnit(paper.width), 21.59, 1e-9);
}

TEST_F(PrintSettingsTest, PictureScalesAndMapScaleFromPaperAndMargins) {
    SetLetterPage();
    PrintSettings &settings = GetPrintSettings();
    settings.maintainAspectRatio = false;
    UpdatePictureScales();
    EXPECT_DOUBLE_EQ(settings.xScale, 0.008125);
    EXPECT_DOUBLE_EQ(settings.yScale, 0.015);
    settings.maintainAspectRatio = true;
    UpdatePictureScales();
    EXPECT_DOUBLE_EQ(settings.yScale, 0.008125);
    UpdateMapScale();
    EXPECT_NEAR(settings.mapScale, 1000 / 6.5, 1e-9);
}

TEST_F(PrintSettingsTest, EmptyPictureLeavesScalesFinite) {
    SetLetterPage();
    PrintSettings &settings = GetPrintSettings();
    settings.pictureWidth = 0;
    UpdatePictureScales();
    UpdateMapScale();
    EXPECT_TRUE(std::isfinite(settings.xScale) && std::isfinite(settings.yScale));
    EXPECT_TRUE(std::isfinite(settings.mapScale));
}

TEST_F(PrintSettingsTest, APrinterThatNoLongerExistsIsNoPrinter) {
    ChoosePrinterFunctionSlot() = [](PrintSettings &settings) {
        settings.printerName = "Gone Printer 7";
        return true;
    };
    EXPECT_FALSE(ChoosePrinter());
    EXPECT_FALSE(GetPrinterDC(false));
    EXPECT_EQ(messages, std::vector<std::string>{"Unable To Identify Printer"});

    ChoosePrinterFunctionSlot() = [](PrintSettings &settings) {
        settings.printerName = kPdfPrinterName;
        return true;
    };
    EXPECT_TRUE(ChoosePrinter());
    EXPECT_EQ(GetPrintSettings().resolution, 600);
}

} // namespace
