#pragma once

#include "Shared1/mfc/grid/GridCell.h"

namespace zyl {

// The base of the spreadsheet's typed cells: cells with editors of their
// own refuse the editor the grid starts with the mouse unless the cell
// itself asked for it.
class CGridCellExtendedBase : public CGridCell {
  public:
    // The Space key on the cell; true when the cell handled it itself.
    virtual bool OnCellKey(int row, int col, QPoint point, int key);
    // Opens the cell's editor itself; false when it cannot.
    virtual bool StartEditor(QPoint point, int row, int col, int key);

  protected:
    // Opens the cell's own editor for a mouse action when the grid lets the
    // cell be edited; false when it does not.
    bool OpenEditorByMouse(QPoint point, int row, int col);

    // For cells with a button strip at their right: the extent widened by
    // the strip, the text rectangle without it, and the cell drawn with a
    // drop-down arrow in the strip when the cell offers one.
    QSize ExtentWithButtonStrip(QPainter *painter);
    bool TextRectBesideButtonStrip(QRect &rect);
    bool DrawWithArrow(QPainter *painter, int row, int col, QRect rect, bool paintBackground,
                       bool showArrow);

    // True while the cell itself asks for an editor.
    bool m_ownEditRequest = false;
};

} // namespace zyl
