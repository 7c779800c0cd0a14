#pragma once

#include "Shared1/mfc/spreadsheet/GridCellExtendedBase.h"

namespace zyl {

// A colour (a Windows colour value in the data word) shown as a swatch on a
// button face with a drop-down arrow. A click or Space edits it; any colour,
// black too, can be edited.
class CGridCellColorCtrl : public CGridCellExtendedBase {
  public:
    bool Draw(QPainter *painter, int row, int col, QRect rect, bool paintBackground) override;
    QSize GetCellExtent(QPainter *painter = nullptr) override;
    bool GetTextRect(QRect &rect) override;
    bool OnClickDown(QPoint point, int row, int col) override;
    bool OnCellKey(int row, int col, QPoint point, int key) override;
    bool Edit(int row, int col, QRect rect, QPoint point, int ctrlId, int key) override;
    void OnDblClick(QPoint, int, int) override {}
};

} // namespace zyl
