#include "shared/printing/ui/PrintSettings.h"

#include "Shared1/mfc/controls/GraphicsWindow.h"
#include "Shared1/mfc/controls/MessageRoutines.h"
#include "Shared1/opengl/View.h"
#include "Shared1/qt/TextConversion.h"

#include <QDir>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>

namespace zyl::zyl_printing {

namespace {

std::string DefaultPdfOutputFile() {
    return zyl::qt::FromQString(QDir::home().filePath("Pellucor Printout.pdf"));
}

} // namespace

PrintSettings &GetPrintSettings() {
    static PrintSettings settings = [] {
        PrintSettings made;
        made.legendFont = *zyl::GetDefaultFontRecord();
        return made;
    }();
    return settings;
}

bool &PrintSettingsFirstUse() {
    static bool firstUse = true;
    return firstUse;
}

LegendPixelFactors &GetLegendPixelFactors() {
    static LegendPixelFactors factors;
    return factors;
}

int &PrinterResolutionCap() {
    static int cap = 600;
    return cap;
}

PrinterPaper ReadPrinterPaper(const QPrinter &printer) {
    QPageLayout layout = printer.pageLayout();
    layout.setUnits(QPageLayout::Inch);
    const QRectF full = layout.fullRect(QPageLayout::Inch);
    const QMarginsF minimum = layout.minimumMargins();
    return {printer.resolution(), full.width(), full.height(), minimum.left(), minimum.top()};
}

double PrintLengthInUnit(double inches) {
    return GetPrintSettings().units == 1 ? inches * 2.54 : inches;
}

std::unique_ptr<QPrinter> GetPrinterDC(bool real) {
    PrintSettings &settings = GetPrintSettings();
    std::string name = settings.printerName;
    if (name.empty())
        name = zyl::qt::FromQString(QPrinterInfo::defaultPrinterName());
    if (name.empty())
        name = kPdfPrinterName;
    settings.device = name;

    std::unique_ptr<QPrinter> printer;
    if (name == kPdfPrinterName) {
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        if (real)
            printer->setOutputFileName(zyl::qt::ToQString(
                settings.outputFile.empty() ? DefaultPdfOutputFile() : settings.outputFile));
    } else {
        const QPrinterInfo info = QPrinterInfo::printerInfo(zyl::qt::ToQString(name));
        if (info.isNull())
            return nullptr;
        printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    }
    if (settings.pageLayout.isValid())
        printer->setPageLayout(settings.pageLayout);
    if (settings.paperSource >= 0)
        printer->setPaperSource(static_cast<QPrinter::PaperSource>(settings.paperSource));
    if (printer->resolution() > PrinterResolutionCap())
        printer->setResolution(PrinterResolutionCap());
    return printer;
}

ChoosePrinterFunction &ChoosePrinterFunctionSlot() {
    static ChoosePrinterFunction function = ShowQtPrintDialog;
    return function;
}

bool ShowQtPrintDialog(PrintSettings &settings) {
    std::unique_ptr<QPrinter> printer = GetPrinterDC(false);
    if (!printer)
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrintDialog dialog(printer.get());
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // What the dialog holds is kept whatever the answer, as the blocks of the
    // print dialog were.
    if (printer->outputFormat() == QPrinter::PdfFormat) {
        settings.printerName = kPdfPrinterName;
        settings.outputFile = zyl::qt::FromQString(printer->outputFileName());
    } else {
        settings.printerName = zyl::qt::FromQString(printer->printerName());
    }
    settings.pageLayout = printer->pageLayout();
    return accepted;
}

bool ChoosePrinter() {
    PrintSettings &settings = GetPrintSettings();
    if (!ChoosePrinterFunctionSlot()(settings))
        return false;
    const std::unique_ptr<QPrinter> printer = GetPrinterDC(false);
    if (!printer) {
        zyl::mfc::ShowMessage(2, "Unable To Identify Printer");
        return false;
    }
    settings.resolution = printer->resolution();
    return true;
}

bool SetUpDefaultPrinter(int /*flags*/) {
    PrintSettings &settings = GetPrintSettings();
    if (!GetPrinterDC(false))
        return false;
    RefreshPrintViewBox();
    // The default printer with its own page layout.
    settings.printerName.clear();
    settings.pageLayout = QPageLayout();
    UpdateFromPrinter(0);
    return true;
}

void UpdateFromPrinter(int /*flags*/) {
    const std::unique_ptr<QPrinter> printer = GetPrinterDC(false);
    if (!printer)
        return;
    PrintSettings &settings = GetPrintSettings();
    zyl::CGraphicsWindow *window = zyl::CGraphicsWindow::GetCurrent();
    if (window) {
        int width = 0, height = 0;
        window->GetViewSize(width, height);
        if (width == 0 || height == 0) {
            // A minimised window: no scale could be taken from it.
            zyl::mfc::ShowMessage(2, "The graphics window has no picture to print.");
            return;
        }
        settings.pictureWidth = static_cast<unsigned>(width);
        settings.pictureHeight = static_cast<unsigned>(height);
    }
    const PrinterPaper paper = ReadPrinterPaper(*printer);
    settings.resolution = paper.resolution;
    settings.paperWidth = PrintLengthInUnit(paper.width);
    settings.paperHeight = PrintLengthInUnit(paper.height);
    UpdatePictureScales();
    if (window)
        window->Render();
    UpdateMapScale();
    const double divisor = settings.units == 1 ? 2.54 : 1.0;
    GetLegendPixelFactors() = {settings.resolution * settings.xScale / divisor,
                               settings.resolution * settings.yScale / divisor};
}

void RefreshPrintViewBox() {
    if (!vwHasCurrentView())
        return;
    PrintSettings &settings = GetPrintSettings();
    vwGetViewExtents(&settings.viewMin[0], &settings.viewMin[1], &settings.viewMin[2],
                     &settings.viewMax[0], &settings.viewMax[1], &settings.viewMax[2]);
}

void UpdatePictureScales() {
    PrintSettings &settings = GetPrintSettings();
    if (settings.pictureWidth == 0 || settings.pictureHeight == 0)
        return;
    settings.yScale = (settings.paperHeight - (settings.topMargin + settings.bottomMargin)) /
                      settings.pictureHeight;
    settings.xScale = (settings.paperWidth - (settings.leftMargin + settings.rightMargin)) /
                      settings.pictureWidth;
    if (settings.maintainAspectRatio)
        settings.xScale = settings.yScale = std::min(settings.xScale, settings.yScale);
}

void UpdateMapScale() {
    PrintSettings &settings = GetPrintSettings();
    if (settings.pictureWidth == 0)
        return;
    if (settings.viewMax[0] == 0)
        RefreshPrintViewBox();
    const double worldWidth = settings.viewMax[0] - settings.viewMin[0];
    settings.mapScale =
        std::max(worldWidth / (settings.paperWidth - (settings.leftMargin + settings.rightMargin)),
                 static_cast<double>(settings.pictureHeight) / settings.pictureWidth * worldWidth /
                     (settings.paperHeight - (settings.topMargin + settings.bottomMargin)));
}

} // namespace zyl::zyl_printing
