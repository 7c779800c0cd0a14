#pragma once

#include "Shared1/mfc/grid/GridTypes.h"

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <cstdint>
#include <string>

class QPainter;
class QWidget;

namespace zyl {

class CGridCtrl;
class CGridDefaultCell;

// What the grid asks of each of its cells: contents, state, drawing, sizing
// and editing. Cells are plain objects owned by their grid position.
class CGridCellBase {
  public:
    CGridCellBase() = default;
    CGridCellBase(const CGridCellBase &) = delete;
    CGridCellBase &operator=(const CGridCellBase &) = delete;
    virtual ~CGridCellBase() = default;

    virtual void SetText(const std::string &) {}
    virtual void SetImage(int) {}
    virtual void SetData(std::intptr_t) {}
    virtual void SetState(unsigned state) { m_state = state; }
    virtual void SetFormat(unsigned) {}
    virtual void SetTextClr(GridColour) {}
    virtual void SetBackClr(GridColour) {}
    virtual void SetFont(const QFont *) {}
    virtual void SetMargin(unsigned) {}
    virtual void SetBackPattern(int) {}
    virtual void SetGrid(CGridCtrl *) {}
    // Cells do not store their position.
    virtual void SetCoords(int, int) {}

    virtual std::string GetText() const { return {}; }
    virtual std::string GetTextString() const { return {}; }
    virtual std::string GetTipText() const { return GetText(); }
    // The text a copy puts on the clipboard.
    virtual std::string GetCopyText() const { return GetText(); }
    virtual int GetImage() const { return -1; }
    virtual std::intptr_t GetData() const { return 0; }
    virtual unsigned GetState() const { return m_state; }
    virtual unsigned GetFormat() const { return 0; }
    virtual GridColour GetTextClr() const { return GRID_CLR_DEFAULT; }
    virtual GridColour GetBackClr() const { return GRID_CLR_DEFAULT; }
    // The font the cell draws with: its own or its default cell's.
    virtual QFont GetFont() const { return QFont(); }
    virtual CGridCtrl *GetGrid() const { return nullptr; }
    virtual QWidget *GetEditWnd() const { return nullptr; }
    virtual unsigned GetMargin() const { return 0; }
    virtual int GetBackPattern() const { return -1; }

    void SetDisabled(bool disabled);
    void SetReadOnly(bool readOnly);
    // The grid's default cell of this cell's region (by the fixed-row and
    // fixed-column bits); null without a grid.
    virtual CGridDefaultCell *GetDefaultCell() const;
    virtual bool IsDefaultFont() const { return true; }
    virtual bool IsEditing() const { return false; }
    bool IsFocused() const { return GetState() & GVIS_FOCUSED; }
    bool IsFixed() const { return GetState() & GVIS_FIXED; }
    bool IsFixedCol() const { return GetState() & GVIS_FIXEDCOL; }
    bool IsFixedRow() const { return GetState() & GVIS_FIXEDROW; }
    bool IsSelected() const { return GetState() & GVIS_SELECTED; }
    bool IsReadOnly() const { return GetState() & GVIS_READONLY; }
    bool IsDisabled() const { return GetState() & GVIS_DISABLED; }
    bool IsModified() const { return GetState() & GVIS_MODIFIED; }
    bool IsDropHighlighted() const { return GetState() & GVIS_DROPHILITED; }
    bool IsKeepColours() const { return GetState() & GVIS_KEEPCOLOURS; }

    virtual void Assign(const CGridCellBase &other);
    virtual void Reset() { m_state = 0; }
    // Draws the cell into rect; false when there is nothing to draw with.
    virtual bool Draw(QPainter *painter, int row, int col, QRect rect, bool paintBackground);
    virtual bool GetTextRect(QRect &rect);
    virtual QRect GetTipTextRect(QRect rect) {
        GetTextRect(rect);
        return rect;
    }
    // With no font metrics at hand (painter null and no grid) the default
    // cell's size.
    virtual QSize GetTextExtent(const std::string &text, QPainter *painter = nullptr);
    virtual QSize GetCellExtent(QPainter *painter = nullptr);
    virtual bool Edit(int, int, QRect, QPoint, int, int) { return false; }
    virtual bool ValidateEdit(const std::string &) { return true; }
    virtual void EndEdit() {}
    virtual void OnEndEdit() {}

    virtual void OnMouseEnter() {}
    virtual void OnMouseOver() {}
    virtual void OnMouseLeave() {}
    virtual void OnClick(QPoint) {}
    // True when the cell handled the press itself.
    virtual bool OnClickDown(QPoint, int, int) { return false; }
    virtual void OnRClick(QPoint) {}
    virtual void OnDblClick(QPoint, int, int) {}
    virtual bool ShadeWhenLocked() const { return false; }

  protected:
    unsigned m_state = 0;
};

} // namespace zyl
