#pragma once

#include "Shared1/mfc/spreadsheet/GridCellExtendedBase.h"

namespace zyl {

// A check box with its label; the value is the data word (0 or 1). A click
// on the box or Space toggles it and tells the parent.
class CGridCellCheckbox : public CGridCellExtendedBase {
  public:
    bool Draw(QPainter *painter, int row, int col, QRect rect, bool paintBackground) override;
    QSize GetCellExtent(QPainter *painter = nullptr) override;
    bool OnClickDown(QPoint point, int row, int col) override;
    bool OnCellKey(int row, int col, QPoint point, int key) override;
    // "1" or "0", then "-" and the trimmed label when there is one.
    std::string GetCopyText() const override;

  private:
    // The box of a cell drawn in rect.
    static QRect BoxRect(QRect rect);
};

} // namespace zyl
