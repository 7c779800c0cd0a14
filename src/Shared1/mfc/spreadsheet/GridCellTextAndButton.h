#pragma once

#include "Shared1/mfc/spreadsheet/GridCellExtendedBase.h"

namespace zyl {

// Text with a "..." button strip at the right: the text edits as usual, a
// click on the strip tells the parent.
class CGridCellTextAndButton : public CGridCellExtendedBase {
  public:
    bool Draw(QPainter *painter, int row, int col, QRect rect, bool paintBackground) override;
    QSize GetCellExtent(QPainter *painter = nullptr) override;
    bool GetTextRect(QRect &rect) override;
    bool OnClickDown(QPoint point, int row, int col) override;
    // Refuses an editor the mouse started unless the cell asked for it;
    // the editor ends 4 pixels left of the strip.
    bool Edit(int row, int col, QRect rect, QPoint point, int ctrlId, int key) override;

    // The width of the button strip of a cell that wide.
    static int ButtonStripWidth(int cellWidth);
};

} // namespace zyl
