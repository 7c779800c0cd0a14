#pragma once

#include "Shared1/mfc/spreadsheet/GridCellRecordCtrl.h"

#include <cstdint>

namespace zyl {

struct GridPatternRecord {
    std::uint32_t colour = 0;
    // 0 solid, 1 to 22 stipples, 23 no pattern.
    std::int32_t pattern = 0;
    std::int32_t opaque = 0;
};

// A fill pattern with its colour. The arrow chooses the colour; the pattern
// palette is not yet in the program, so a click on the body gives the
// record back unchanged.
class CGridCellPatternCtrl : public CGridCellRecordCtrl<GridPatternRecord> {
  public:
    using PatternRecord = GridPatternRecord;

  protected:
    void DrawSample(QPainter *painter, QRect sample) override;
    bool EditsColourAt(QRect rect, QPoint point, int key) const override;
};

} // namespace zyl
