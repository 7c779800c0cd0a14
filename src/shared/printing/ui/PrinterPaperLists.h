#pragma once

#include <functional>
#include <string>
#include <vector>

namespace zyl::zyl_printing {

// The papers and paper sources a printer offers. A paper's code is its
// QPageSize::PageSizeId, its size in inches; a source's code is its
// QPrinter::PaperSource.
struct PrinterPaperEntry {
    std::string name;
    int code = 0;
    double width = 0;
    double height = 0;
};
struct PrinterSourceEntry {
    std::string name;
    int code = 0;
};
struct PrinterPaperLists {
    std::vector<PrinterPaperEntry> papers;
    std::vector<PrinterSourceEntry> sources;
};

// Reads the lists of a printer by name; tests replace it.
using PrinterPaperListsFunction = std::function<PrinterPaperLists(const std::string &device)>;
PrinterPaperListsFunction &PrinterPaperListsFunctionSlot();
// The PDF printer offers every standard paper. Qt names no printer's paper
// sources, so the source list stays empty.
PrinterPaperLists ReadQtPrinterPaperLists(const std::string &device);

} // namespace zyl::zyl_printing
