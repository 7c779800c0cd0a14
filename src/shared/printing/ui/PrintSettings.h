#pragma once

#include "Shared1/fonts/Font.h"

#include <QPageLayout>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QPrinter;

namespace zyl::zyl_printing {

// The printer that writes PDF files, taken when no other printer is known.
inline constexpr const char *kPdfPrinterName = "Print to File (PDF)";

// What printing a graphics window needs to know: printer, paper, margins,
// unit, picture scales and legend options. Lengths are in the current unit.
struct PrintSettings {
    // The printer the user chose (empty: the system's default) and the page
    // layout the print dialog returned (invalid: the printer's own).
    std::string printerName;
    QPageLayout pageLayout;
    // The paper source chosen (a QPrinter::PaperSource), -1 for the printer's.
    int paperSource = -1;
    // The PDF file the PDF printer writes; empty: one in the home folder.
    std::string outputFile;
    // The printer last identified.
    std::string device;
    int resolution = 0;
    bool showScaleLegend = false;
    double mapScale = 0;
    double topMargin = 1.0;
    double bottomMargin = 1.0;
    double leftMargin = 1.0;
    double rightMargin = 1.0;
    // Paper length per screen pixel of the picture.
    double xScale = 0;
    double yScale = 0;
    int units = 0; // 0 inches, 1 centimetres
    unsigned pictureWidth = 0;
    unsigned pictureHeight = 0;
    zyl::Font legendFont;
    std::uint32_t legendColour = 0;
    double paperHeight = 0;
    double paperWidth = 0;
    bool maintainAspectRatio = true;
    // The world box of the picture; a maximum x of exactly 0 means not taken.
    double viewMin[3] = {0, 0, 0};
    double viewMax[3] = {0, 0, 0};
};

PrintSettings &GetPrintSettings();
// True until the print command has identified a printer.
bool &PrintSettingsFirstUse();
// Printer pixels per screen pixel across and down, for the scale legend.
struct LegendPixelFactors {
    double across = 0;
    double down = 0;
};
LegendPixelFactors &GetLegendPixelFactors();
// The highest printer resolution used, in dots per inch: a page at a
// printer's full resolution can take half a gigabyte of picture.
int &PrinterResolutionCap();

// The paper of a printer in inches, with the offsets of its printable area.
struct PrinterPaper {
    int resolution = 0;
    double width = 0;
    double height = 0;
    double offsetX = 0;
    double offsetY = 0;
};
PrinterPaper ReadPrinterPaper(const QPrinter &printer);
// Converts inches to the settings' unit.
double PrintLengthInUnit(double inches);

// The printer of the settings, opened for printing when real is set; none
// when the printer named no longer exists.
std::unique_ptr<QPrinter> GetPrinterDC(bool real);

// The print dialog: answers true for OK, with the choice stored in the
// settings. Tests replace it.
using ChoosePrinterFunction = std::function<bool(PrintSettings &settings)>;
ChoosePrinterFunction &ChoosePrinterFunctionSlot();
bool ShowQtPrintDialog(PrintSettings &settings);

// Runs the print dialog and identifies the printer chosen.
bool ChoosePrinter();
// Takes the system's default printer without a dialog.
bool SetUpDefaultPrinter(int flags);
// Reads paper and resolution from the printer and the picture size from
// the current graphics window, then recomputes the scales.
void UpdateFromPrinter(int flags);
void UpdatePictureScales();
void UpdateMapScale();
// Takes the view box from the current view, when there is one.
void RefreshPrintViewBox();

} // namespace zyl::zyl_printing
