#pragma once

#include "Shared1/mfc/grid/GridCtrl.h"
#include "Shared1/mfc/spreadsheet/ColType.h"

#include <functional>
#include <memory>
#include <vector>

class QMenu;

namespace zyl {

// The grid with typed columns: a column (or a single cell) described by a
// column type gets typed cells of that kind. It also adds its own
// right-click menu, a row height that fills the window with whole rows,
// and reports losing the focus and its editors' value changes.
class CSpreadSheetJUVL : public CGridCtrl {
    Q_OBJECT
  public:
    // Makes the typed cell of a kind from the plain cell it replaces and
    // the type that describes it.
    using TypedCellMaker =
        std::function<std::unique_ptr<CGridCellBase>(const CGridCellBase &plain, const ColType &)>;
    // Registers the cell class of a kind; answers the maker it replaces.
    // Kinds without one give plain text cells.
    static TypedCellMaker RegisterTypedCellKind(int kind, TypedCellMaker maker);

    explicit CSpreadSheetJUVL(QWidget *parent = nullptr);
    ~CSpreadSheetJUVL() override;

    // Rebuilds the non-fixed cells of the type's column empty; kind -1
    // removes the column's type.
    void SetColumnType(std::shared_ptr<ColType> type);
    // Gives the one cell at row in the type's column a cell of its kind.
    void SetCellType(int row, int kind, const std::shared_ptr<ColType> &type);
    std::shared_ptr<ColType> GetColumnType(int col) const;
    int GetColumnKind(int col) const;
    std::unique_ptr<CGridCellBase> CreateTypedCell(int row, int col,
                                                   const std::shared_ptr<ColType> &type);

    // Fits the default row height so whole rows fill the window, and takes
    // the leftover pixels off the window's bottom.
    void PreSubclassWindow();
    // A child editor changed its value: editing ends and the parent hears it.
    void OnChildValueChanged();

    void OnEditCell(int row, int col, QPoint point, int key) override;

  protected:
    std::unique_ptr<CGridCellBase> CreateCell(int row, int col) override;
    void OnRightClick(int row, int col, QPoint point) override;
    // Shows the cell menu at the global point; answers the chosen command
    // (1 Cut, 2 Copy, 3 Paste) or 0.
    virtual int TrackCellMenu(QMenu &menu, QPoint globalPoint);
    void mouseMoveEvent(QMouseEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

    // Set by the spreadsheets whose parents show their own row menu.
    bool m_rightClickToParent = false;

  private:
    std::vector<std::shared_ptr<ColType>> m_columnTypes;
};

} // namespace zyl
