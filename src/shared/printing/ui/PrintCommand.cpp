#include "shared/printing/ui/PrintCommand.h"

#include "Shared1/feedback/BusySignal.h"
#include "Shared1/mfc/controls/GraphicsWindow.h"
#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/mfc/controls/MessageRoutines.h"
#include "shared/printing/ui/PrintSettings.h"
#include "shared/printing/ui/PshPrint.h"

#include <QPrinter>

namespace zyl::zyl_printing {

namespace {

bool HasPrinter() {
    if (GetPrinterDC(false))
        return true;
    zyl::mfc::ShowMessage(2, "Unable To Identify Printer");
    return false;
}

} // namespace

bool DoPrintCommand(int flags, const PrintDrawCallback &draw, bool pageSetup, bool scalePoints,
                    bool scaleLines, bool scaleFonts) {
    zyl::CGraphicsWindow *window = zyl::CGraphicsWindow::GetCurrent();
    if (!window || !window->Render())
        return false;
    if (PrintSettingsFirstUse()) {
        if (!SetUpDefaultPrinter(flags))
            return false;
        if (!HasPrinter())
            return false;
        PrintSettingsFirstUse() = false;
    } else {
        int width = 0, height = 0;
        window->GetViewSize(width, height);
        const PrintSettings &settings = GetPrintSettings();
        if ((static_cast<unsigned>(width) != settings.pictureWidth ||
             static_cast<unsigned>(height) != settings.pictureHeight) &&
            !HasPrinter())
            return false;
    }

    if (pageSetup) {
        CPshPrint sheet("Page Setup", flags);
        return sheet.DoModal() == zyl::mfc::IDOK;
    }
    if (!draw)
        return true;
    if (!ChoosePrinter() || !HasPrinter())
        return false;
    UpdateFromPrinter(flags);
    const zyl::feedback::BusyScope busy(zyl::feedback::GetBusySignal());
    PrintView(window->GetDevice(), window->GetView(), draw, 0, 1.0, nullptr, 100, 0, false,
              scalePoints, scaleLines, scaleFonts);
    return true;
}

} // namespace zyl::zyl_printing
