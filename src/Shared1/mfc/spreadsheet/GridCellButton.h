#pragma once

#include "Shared1/mfc/spreadsheet/GridCellExtendedBase.h"

namespace zyl {

// A push button whose caption is the cell's text; pressing it (or Space)
// tells the parent.
class CGridCellButton : public CGridCellExtendedBase {
  public:
    bool Draw(QPainter *painter, int row, int col, QRect rect, bool paintBackground) override;
    QSize GetCellExtent(QPainter *painter = nullptr) override;
    bool OnClickDown(QPoint point, int row, int col) override;
    bool OnCellKey(int row, int col, QPoint point, int key) override;
};

} // namespace zyl
