#include "shared/printing/ui/PrintCommand.h"

#include "Shared1/mfc/controls/GraphicsWindow.h"
#include "Shared1/mfc/controls/MessageRoutines.h"
#include "Shared1/mfc/controls/ModalDialog.h"
#include "shared/printing/ui/PrintSettings.h"
#include "support/TestFiles.h"
#include "support/ToolRun.h"

#include <GL/gl.h>
#include <QDialog>
#include <QMdiArea>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace zyl::zyl_printing;

class GreyGraphicsWindow : public zyl::CGraphicsWindow {
  protected:
    void DrawScene() override {
        glClearColor(0.5f, 0.5f, 0.5f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
};

// The program's graphics window on the PDF printer, used for the first time.
class PrintCommandTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "the gl tier runs under Xvfb";
        GetPrintSettings() = PrintSettings{};
        PrintSettingsFirstUse() = true;
        zyl::mfc::MessageBoxFunctionSlot() = [this](zyl::mfc::MessageBoxRequest &request) {
            messages.push_back(request.text);
            return 1;
        };
        area.resize(400, 300);
        area.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
        window = new GreyGraphicsWindow;
        ASSERT_TRUE(window->Create("Graphics", &area));
        window->resize(360, 260);
        ASSERT_TRUE(QTest::qWaitFor([this] {
            window->Render();
            int width = 0, height = 0;
            window->GetViewSize(width, height);
            return width > 0 && height > 0;
        }));
    }
    void TearDown() override {
        zyl::mfc::MessageBoxFunctionSlot() = nullptr;
        zyl::mfc::ModalDialogScript() = nullptr;
        ChoosePrinterFunctionSlot() = ShowQtPrintDialog;
        GetPrintSettings() = PrintSettings{};
        PrintSettingsFirstUse() = true;
    }

    QMdiArea area;
    GreyGraphicsWindow *window = nullptr;
    std::vector<std::string> messages;
    yvd_test::ScratchFolder folder;
};

TEST_F(PrintCommandTest, FirstPageSetupTakesTheDefaultPrinterAndTheWindowsSize) {
    bool sheetShown = false;
    zyl::mfc::ModalDialogScript() = [&](QDialog &dialog) {
        sheetShown = dialog.windowTitle() == "Page Setup";
        dialog.reject();
    };
    EXPECT_FALSE(DoPrintCommand(
        0, [] {}, true, true, true, true));
    EXPECT_TRUE(sheetShown);
    EXPECT_FALSE(PrintSettingsFirstUse());
    int width = 0, height = 0;
    window->GetViewSize(width, height);
    EXPECT_EQ(GetPrintSettings().pictureWidth, static_cast<unsigned>(width));
    EXPECT_EQ(GetPrintSettings().pictureHeight, static_cast<unsigned>(height));
    EXPECT_EQ(GetPrintSettings().resolution, 600);
}

TEST_F(PrintCommandTest, PrintWritesOnePageOfTheChosenPrinter) {
    const std::string pdf = (folder.Path() / "printed.pdf").string();
    ChoosePrinterFunctionSlot() = [&](PrintSettings &settings) {
        settings.printerName = kPdfPrinterName;
        settings.outputFile = pdf;
        return true;
    };
    int drawings = 0;
    EXPECT_TRUE(DoPrintCommand(
        0, [&] { ++drawings; }, false, true, true, true));
    EXPECT_GT(drawings, 1);
    const yvd_test::ToolRun info = yvd_test::RunTool({"pdfinfo", pdf});
    EXPECT_NE(info.output.find("Pages:           1\n"), std::string::npos) << info.output;
    EXPECT_TRUE(messages.empty());

    ChoosePrinterFunctionSlot() = [](PrintSettings &) { return false; };
    EXPECT_FALSE(DoPrintCommand(
        0, [] {}, false, true, true, true));
}

} // namespace
