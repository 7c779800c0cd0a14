#pragma once

#include "Shared1/mfc/spreadsheet/ColType.h"
#include "Shared1/mfc/spreadsheet/GridCellRecordCtrl.h"

#include <cstdint>

namespace zyl {

// The style record of symbol, line and point cells: the column type's values
// in order (symbol: colour, symbol, size; line: colour, style, width; point:
// colour, size).
struct GridStyleRecord {
    std::uint32_t colour = 0;
    std::int32_t first = 0;
    std::int32_t second = 0;
};

// A symbol shown as a filled square of its colour.
class CGridCellSymbolCtrl : public CGridCellRecordCtrl<GridStyleRecord> {
  protected:
    void DrawSample(QPainter *painter, QRect sample) override;
};

// A line of its width, dotted for style 1.
class CGridCellLineCtrl : public CGridCellRecordCtrl<GridStyleRecord> {
  protected:
    void DrawSample(QPainter *painter, QRect sample) override;
};

// A point shown as a dot of its radius.
class CGridCellPointCtrl : public CGridCellRecordCtrl<GridStyleRecord> {
  protected:
    void DrawSample(QPainter *painter, QRect sample) override;
};

// The text-attribute record of text cells: the nine values of the column
// type in order. A text colour of 0xFF000000 is the default, shown black.
struct GridTextRecord {
    std::uint32_t colour = 0;
    ColTypeFONT::FontDescription font{};
    std::uint8_t flag1 = 0;
    std::uint8_t flag2 = 0;
    std::uint8_t flag3 = 0;
    int value = 0;
    std::uint8_t flag = 0;
    int opaqueBackground = 0;
    std::uint32_t backColour = 0;
};

// The sample "AaBbCc" in the record's colour, on its background when opaque.
class CGridCellTextCtrl : public CGridCellRecordCtrl<GridTextRecord> {
  protected:
    void DrawSample(QPainter *painter, QRect sample) override;
};

} // namespace zyl
