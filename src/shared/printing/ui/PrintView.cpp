#include "shared/printing/ui/PrintView.h"

#include "Shared1/fonts/gl/FontCache.h"
#include "Shared1/latlon/LaCoordSysText.h"
#include "Shared1/latlon/LaCoordinateSystem.h"
#include "Shared1/latlon/LaLatlon.h"
#include "Shared1/mfc/controls/MessageRoutines.h"
#include "Shared1/num_util/Rounding.h"
#include "Shared1/opengl/Device.h"
#include "Shared1/opengl/FrameBuffers.h"
#include "Shared1/opengl/GlBits.h"
#include "Shared1/opengl/GlDrawStateSaver.h"
#include "Shared1/opengl/View.h"
#include "Shared1/opengl/primitives/DisplayAttributes.h"
#include "Shared1/opengl/ui/BmpToGlBits.h"
#include "Shared1/util/CustomMessageException.h"
#include "Shared1/util/StringPrintf.h"
#include "shared/arcgis/ArcGisPrint.h"
#include "shared/general/gen_messages.h"
#include "shared/general/gnProgressScope.h"
#include "shared/graphics/gl/grColors.h"
#include "shared/graphics/gl/grPen.h"
#include "shared/graphics/gl/grRasterState.h"
#include "shared/graphics/gl/grSymbolsAndText.h"
#include "shared/printing/ui/PrintSettings.h"
#include "shared/printing/ui/SaveBitmapAs.h"

#include <GL/gl.h>
#include <QImage>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <cmath>

namespace zyl::zyl_printing {

namespace {

void SetPrintElementScales(double pixelX, double pixelY, double element, bool scalePoints,
                           bool scaleLines, bool scaleFonts) {
    grSetPixelScale(pixelX, pixelY);
    if (scaleFonts)
        zyl::opengl::priv::SetFontScale(element);
    if (scalePoints)
        zyl::opengl::Device::SetPointSpriteScale(element);
    if (scaleLines)
        zyl::opengl::dsp_att::SetLineWidthScale(element);
}

void ResetPrintElementScales() { SetPrintElementScales(1, 1, 1, true, true, true); }

// Shows the window's own picture again.
void RedrawWindowPicture(zyl::opengl::Device &device, zyl::opengl::View &view,
                         const PrintDrawCallback &draw) {
    view.MakeCurrent();
    ResetPrintElementScales();
    device.ClearFixedSize();
    device.MakeCurrent();
    draw();
    device.FinishFrame();
}

void ShowPrintJobMessage(const char *text) { zyl::mfc::ShowMessage(0, text); }

void PrintPicture(zyl::opengl::GlBits &bits, int width, int height, double unitDivisor,
                  double factor) {
    const std::unique_ptr<QPrinter> printer = GetPrinterDC(true);
    if (!printer) {
        ShowPrintJobMessage("Error creating print job.");
        return;
    }
    printer->setDocName("Pellucor Printout");
    // Placed from the printable area's corner, as a printer's page is.
    printer->setFullPage(true);
    const PrinterPaper paper = ReadPrinterPaper(*printer);
    const PrintSettings &settings = GetPrintSettings();
    QPainter painter;
    if (!painter.begin(printer.get())) {
        ShowPrintJobMessage("Error creating print job.");
        return;
    }
    const QImage image = zyl::opengl::ImageFromGlBits(bits);
    const QRect page(static_cast<int>(paper.resolution * paper.offsetX +
                                      paper.resolution * settings.leftMargin / unitDivisor),
                     static_cast<int>(paper.resolution * paper.offsetY +
                                      paper.resolution * settings.topMargin / unitDivisor),
                     static_cast<int>(width * factor), static_cast<int>(height * factor));
    painter.drawImage(page, image);
    if (!painter.end())
        ShowPrintJobMessage("Error sending page to printer.");
    if (printer->printerState() == QPrinter::Error)
        ShowPrintJobMessage("Error sending job to printer.");
}

struct PrintTarget {
    int width = 0;
    int height = 0;
    double pixelScaleX = 1;
    double pixelScaleY = 1;
    double elementScale = 1;
    double unitDivisor = 1;
};

PrintTarget TargetOfKind(int kind, double &factor, int screenWidth, int screenHeight) {
    PrintTarget target;
    if (kind == 0) {
        const PrintSettings &settings = GetPrintSettings();
        target.unitDivisor = settings.units == 1 ? 2.54 : 1;
        target.width = static_cast<int>(settings.pictureWidth * settings.resolution *
                                        settings.xScale / target.unitDivisor);
        target.width -= target.width % 4;
        target.height = static_cast<int>(settings.pictureHeight * settings.resolution *
                                         settings.yScale / target.unitDivisor);
        factor = static_cast<double>(target.width) / screenWidth;
        if (settings.pictureWidth > 0 && settings.pictureHeight > 0) {
            target.pixelScaleX = static_cast<double>(target.width) / settings.pictureWidth;
            target.pixelScaleY = static_cast<double>(target.height) / settings.pictureHeight;
        }
        target.elementScale = std::min(target.pixelScaleX, target.pixelScaleY);
        return target;
    }
    target.width = static_cast<int>(screenWidth * factor);
    target.width -= target.width % 4;
    target.height = static_cast<int>(screenHeight * factor);
    if (kind == 1) {
        target.pixelScaleX = static_cast<double>(target.width) / screenWidth;
        target.pixelScaleY = static_cast<double>(target.height) / screenHeight;
        target.elementScale = std::min(target.pixelScaleX, target.pixelScaleY) / 1.2;
    } else {
        target.pixelScaleX = target.pixelScaleY = target.elementScale = factor;
    }
    return target;
}

// Draws the tiles, bottom row first and left to right, into the bits; false
// when a tile could not be read.
bool DrawPrintTiles(zyl::opengl::Device &device, zyl::opengl::View &view,
                    const PrintDrawCallback &draw, int kind, const PrintTarget &target,
                    zyl::opengl::GlBits &bits, int w, int h) {
    const std::shared_ptr<zyl::opengl::FrameBufferBase> frame = device.CreateFrameBuffer();
    frame->Create();
    const PrintSettings &settings = GetPrintSettings();
    const bool legend = kind == 0 && settings.showScaleLegend &&
                        std::fabs(settings.xScale - settings.yScale) < 1e-7;
    zyl::opengl::FixedSize tile{target.width, target.height, 0, target.height - h, w,
                                target.height};
    int remainingHeight = target.height;
    int y = 0;
    while (remainingHeight > 0) {
        int x = 0;
        for (int remainingWidth = target.width; remainingWidth > 0; remainingWidth -= w) {
            device.SetFixedSize(tile);
            frame->Begin();
            view.MakeCurrent();
            const int tileWidth = std::min(w, remainingWidth);
            const int tileHeight = std::min(h, remainingHeight);
            ArcGisPrintTile(x, y, tileWidth, tileHeight);
            draw();
            if (legend)
                DrawScaleLegend();
            try {
                frame->ReadRows(bits, x, y, tileWidth, tileHeight);
            } catch (const std::exception &error) {
                frame->End();
                zyl::mfc::ShowMessage(3, error.what());
                return false;
            }
            frame->CopyTo(GL_BACK);
            frame->End();
            device.FinishFrame();
            view.Pan(-w, 0, false);
            x += w;
            tile.left += w;
            tile.right += w;
        }
        view.Pan(x, h, false);
        tile.left = 0;
        tile.right = w;
        tile.top -= h;
        tile.bottom -= h;
        remainingHeight -= h;
        y += h;
    }
    return true;
}

} // namespace

void PrintView(zyl::opengl::Device &device, zyl::opengl::View &view, const PrintDrawCallback &draw,
               int kind, double factor, const char *fileName, int quality, std::uint32_t colour,
               bool transparent, bool scalePoints, bool scaleLines, bool scaleFonts) {
    gnProgressScope progress;
    progress.Start();
    int w = 0, h = 0;
    device.GetClientSize(w, h, false);
    const PrintTarget target = w > 0 && h > 0 ? TargetOfKind(kind, factor, w, h) : PrintTarget{};
    if (target.width <= 0 || target.height <= 0) {
        // A minimised window, or a page with no room for the picture.
        zyl::mfc::ShowMessage(2, "The graphics window has no picture to print.");
        return;
    }

    zyl::opengl::GlBits bits;
    bits.SetStorage(kind == 1 ? 1 : 0);
    bits.SetBitCount(32);
    bits.SetSize(target.width, target.height);
    try {
        bits.Pixels();
    } catch (const std::exception &) {
        gnReportOutOfMemory("zyl::zyl_printing::PrintView");
        return;
    }

    if (kind == 1 && factor == 1.0) {
        // A copy of the screen; the view stays the user's.
        view.MakeCurrent();
        ResetPrintElementScales();
        device.ClearFixedSize();
        device.MakeCurrent();
        draw();
        device.FinishFrame();
        device.ReadPixelRows(GL_BACK, bits, 0, 0, w, h);
        SendPicture(bits, kind, w, h, 1, static_cast<double>(target.width) / w, device, fileName,
                    quality, colour, transparent);
        return;
    }

    SetPrintElementScales(target.pixelScaleX, target.pixelScaleY, target.elementScale, scalePoints,
                          scaleLines, scaleFonts);
    device.MakeCurrentFixed();
    device.SetFixedSize({target.width, target.height, 0, target.height - h, w, target.height});
    const zyl::opengl::FixedSize fixed{target.width, target.height, 0, target.height - h, w,
                                       target.height};
    ArcGisPrintBegin(&bits);
    if (ArcGisRenderLayersForPrint(&bits, &fixed) != 0)
        zyl::mfc::ShowMessage(3, "Not enough memory to print ArcGIS data.");
    const int corner1[2] = {0, h};
    const int corner2[2] = {static_cast<int>(w / factor), static_cast<int>(h - h / factor)};
    view.ZoomInToRectangle(corner1, corner2, true);
    const bool drawn = DrawPrintTiles(device, view, draw, kind, target, bits, w, h);
    ArcGisPrintEnd();

    view.PreviousView();
    RedrawWindowPicture(device, view, draw);
    if (drawn)
        SendPicture(bits, kind, target.width, target.height, target.unitDivisor, 1.0, device,
                    fileName, quality, colour, transparent);
}

void SendPicture(zyl::opengl::GlBits &bits, int kind, int width, int height, double unitDivisor,
                 double factor, zyl::opengl::Device & /*device*/, const char *fileName, int quality,
                 std::uint32_t colour, bool transparent) {
    switch (kind) {
    case 0:
        PrintPicture(bits, width, height, unitDivisor, factor);
        break;
    case 1:
        bits.CopyToClipboard();
        break;
    default:
        SaveBitmapAs(fileName, bits, kind, quality, colour, transparent);
        break;
    }
}

void DrawScaleLegend() {
    GlDrawStateSaver saver;
    saver.Set(2, 1, true);
    grSetLineStyle(0, 1);
    grSetPolygonStipple(false);
    grSetReservedColor(1);

    const std::unique_ptr<QPrinter> printer = GetPrinterDC(false);
    if (!printer)
        return;
    const PrintSettings &settings = GetPrintSettings();
    const bool centimetres = settings.units == 1;
    const double unit = centimetres ? printer->resolution() / 2.54 : printer->resolution();
    const LegendPixelFactors &factors = GetLegendPixelFactors();
    const double centre = factors.across * settings.pictureWidth * 0.5;
    const double foot = factors.down * (settings.pictureHeight - 0.1);
    const double cell = centimetres ? 0.1 * unit : 0.05 * unit;

    const int x1 = static_cast<int>(zyl::RoundToInteger(centre - unit));
    const int x2 = static_cast<int>(zyl::RoundToInteger(centre - unit / 2));
    const int y1 = static_cast<int>(zyl::RoundToInteger(foot - cell));
    const int y2 = static_cast<int>(zyl::RoundToInteger(foot - 2 * cell));
    const int cellWidth = static_cast<int>(zyl::RoundToInteger(unit / 2));
    const int cellHeight = static_cast<int>(zyl::RoundToInteger(cell));
    grFrameRect(x1, y1, cellWidth, cellHeight);
    grFillRect(x1, y2, cellWidth, cellHeight);
    grFrameRect(x1, y2, cellWidth, cellHeight);
    grFrameRect(x2, y2, cellWidth, cellHeight);
    grFillRect(x2, y1, cellWidth, cellHeight);
    grFrameRect(x2, y1, cellWidth, cellHeight);

    const zyl::LaCoordinateSystem &system = zyl::LaLatlon::CurrentCoordSys();
    std::string text;
    if (system.IsGeographic()) {
        StringPrintf(text, centimetres ? "(1 cm = %1.5lf deg)" : "(1 inch = %1.5lf deg)",
                     PrintfArg(settings.mapScale));
    } else {
        const std::string unitLabel = zyl::LaCoordSysText::Instance(system).LaUnitsText(0, false);
        StringPrintf(text, centimetres ? "(1 cm = %1.3lf %s)" : "(1 inch = %1.3lf %s)",
                     PrintfArg(settings.mapScale), PrintfArg(&unitLabel));
    }
    const zyl::Font &font = settings.legendFont.kind == zyl::Font::STOCK1 ||
                                    settings.legendFont.kind == zyl::Font::STOCK2
                                ? *zyl::GetDefaultFontRecord()
                                : settings.legendFont;
    grSetFont(font, nullptr);
    grDrawText(text, Pt3d(zyl::RoundToInteger(centre) + 0.1 * unit, y1, 0), 0, nullptr);
    grFlush();
    grSetReservedColor(1);
}

} // namespace zyl::zyl_printing
