#pragma once

#include "Shared1/mfc/grid/GridCell.h"

#include <cstdint>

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

    // Display-attribute cells (colour, pattern). The face is a button with a
    // drop-down arrow in its right-most 12 pixels; the answer is the area of
    // the value's sample, empty when none is drawn (a disabled cell, no room).
    QRect DrawAttributeFace(QPainter *painter, int row, int col, QRect rect, bool paintBackground,
                            bool &drawn);
    // A push-button face and a drop-down arrow, both inactive when the cell
    // is disabled.
    void DrawButtonAndArrow(QPainter *painter, QRect button, QRect arrow);
    // Copies another cell's attributes but not its data word, which may
    // point to a record of another kind.
    void AssignWithoutData(const CGridCellBase &other);
    // Until the in-place attribute buttons arrive, an attribute edit asks
    // for the value at once: a mouse start needs the cell's own request, a
    // click in the last 10 pixels of the editor area is on the arrow.
    bool BeginAttributeEdit(int key);
    static bool IsOnAttributeArrow(QRect cellRect, QPoint point, int key);
    // The value goes back to the parent as a cell action, changed or not,
    // then the grid hears the end of the edit with the key.
    void EndAttributeEdit(int row, int col, int lastKey);
    // The colour chooser starting from the colour; false when no other
    // colour was chosen.
    static bool ChooseAttributeColour(std::uint32_t &colorRef);

    // True while the cell itself asks for an editor.
    bool m_ownEditRequest = false;
};

} // namespace zyl
