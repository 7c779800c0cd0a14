#include "shared/printing/ui/PrinterPaperLists.h"

#include "Shared1/qt/TextConversion.h"
#include "shared/printing/ui/PrintSettings.h"

#include <QPageSize>
#include <QPrinterInfo>

namespace zyl::zyl_printing {

namespace {

PrinterPaperEntry PaperEntryOf(const QPageSize &size) {
    const QSizeF inches = size.size(QPageSize::Inch);
    return {zyl::qt::FromQString(size.name()), static_cast<int>(size.id()), inches.width(),
            inches.height()};
}

} // namespace

PrinterPaperListsFunction &PrinterPaperListsFunctionSlot() {
    static PrinterPaperListsFunction function = ReadQtPrinterPaperLists;
    return function;
}

PrinterPaperLists ReadQtPrinterPaperLists(const std::string &device) {
    PrinterPaperLists lists;
    if (device == kPdfPrinterName) {
        for (int id = 0; id <= QPageSize::LastPageSize; ++id)
            if (id != QPageSize::Custom)
                lists.papers.push_back(
                    PaperEntryOf(QPageSize(static_cast<QPageSize::PageSizeId>(id))));
        return lists;
    }
    const QPrinterInfo info = QPrinterInfo::printerInfo(zyl::qt::ToQString(device));
    if (info.isNull())
        return lists;
    for (const QPageSize &size : info.supportedPageSizes())
        lists.papers.push_back(PaperEntryOf(size));
    return lists;
}

} // namespace zyl::zyl_printing
