#pragma once

#include "Shared1/mfc/grid/GridAxisSizes.h"
#include "Shared1/mfc/grid/GridDefaultCell.h"
#include "Shared1/mfc/grid/GridTypes.h"

#include <QAbstractScrollArea>

class QMimeData;
class QPrinter;
#include <QImage>
#include <QPixmap>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace zyl {

class CTitleTip;

// A spreadsheet-like grid: any number of fixed heading rows and columns,
// one replaceable cell object per position, pixel scrolling with the sizes
// of rows and columns kept as running sums, and notifications to the
// nearest window that implements CGridNotifyTarget. In virtual mode it
// stores no cells and asks for each cell it shows.
class CGridCtrl : public QAbstractScrollArea {
    Q_OBJECT
  public:
    // The control id of in-place editors.
    static constexpr int IN_PLACE_EDIT_ID = 8;
    using CellFactory = std::function<std::unique_ptr<CGridCellBase>()>;
    using DisplayCallback = std::function<bool(CGridItem &item, std::intptr_t parameter)>;

    CGridCtrl(int rows = 0, int cols = 0, int fixedRows = 0, int fixedCols = 0,
              QWidget *parent = nullptr);
    ~CGridCtrl() override;

    // Structure.
    int GetRowCount() const { return m_rows; }
    int GetColumnCount() const { return m_cols; }
    int GetFixedRowCount() const { return m_fixedRows; }
    int GetFixedColumnCount() const { return m_fixedCols; }
    bool SetRowCount(int rows);
    bool SetColumnCount(int cols);
    bool SetFixedRowCount(int fixedRows);
    bool SetFixedColumnCount(int fixedCols);
    // -1 or the column count appends; -1 when refused.
    int InsertColumn(const std::string &heading,
                     unsigned format = DT_CENTER | DT_VCENTER | DT_SINGLELINE, int beforeCol = -1);
    // Only -1 appends; -1 when refused.
    int InsertRow(const std::string &heading, int beforeRow = -1);
    bool DeleteColumn(int col);
    bool DeleteRow(int row);
    bool DeleteNonFixedRows();
    bool DeleteAllItems();

    // Cells and their contents.
    CGridCellBase *GetCell(int row, int col) const;
    // Stores the cell; the grid takes it over, and the one it replaces goes.
    bool SetCell(int row, int col, std::unique_ptr<CGridCellBase> cell);
    void SetDefaultCellType(CellFactory factory) { m_cellFactory = std::move(factory); }
    bool SetItemText(int row, int col, const std::string &text);
    std::string GetItemText(int row, int col) const;
    bool SetItemData(int row, int col, std::intptr_t data);
    std::intptr_t GetItemData(int row, int col) const;
    bool SetItemImage(int row, int col, int image);
    int GetItemImage(int row, int col) const;
    bool SetItemState(int row, int col, unsigned state);
    unsigned GetItemState(int row, int col) const;
    bool SetItemFormat(int row, int col, unsigned format);
    unsigned GetItemFormat(int row, int col) const;
    bool SetItemBkColour(int row, int col, GridColour colour = GRID_CLR_DEFAULT);
    GridColour GetItemBkColour(int row, int col) const;
    bool SetItemFgColour(int row, int col, GridColour colour = GRID_CLR_DEFAULT);
    GridColour GetItemFgColour(int row, int col) const;
    bool SetItemEnabled(int row, int col, bool enabled);
    bool SetItemReadOnly(int row, int col, bool readOnly);
    void SetModified(bool modified = true, int row = -1, int col = -1);
    bool GetModified() const { return m_modified; }

    // Sizes.
    int GetRowHeight(int row) const;
    int GetColumnWidth(int col) const;
    int GetFixedRowHeight() const;
    int GetFixedColumnWidth() const;
    long long GetVirtualHeight() const { return m_rowHeights.Total(); }
    long long GetVirtualWidth() const { return m_colWidths.Total(); }
    bool SetRowHeight(int row, int height, bool resetScrollBars = false);
    bool SetColumnWidth(int col, int width);
    // Style bits: 1 the fixed rows, 2 the others; 0 the grid's own style.
    bool AutoSizeColumn(int col, unsigned style = 0, bool resetScrollBars = true);
    bool AutoSizeRow(int row, bool resetScrollBars = true);
    void AutoSizeColumns(unsigned style = 0);
    void AutoSizeRows();
    void AutoSize(unsigned style = 0);
    void SetAutoSizeStyle(unsigned style) { m_autoSizeStyle = style; }
    void ExpandColumnsToFit(bool includeFixed = true);
    void ExpandRowsToFit(bool includeFixed = true);
    void ExpandToFit(bool includeFixed = true);
    void ExpandColumn(int col);
    void ExpandLastColumn();

    // Appearance and behaviour.
    void SetGridLines(int lines);
    int GetGridLines() const { return m_gridLines; }
    void SetListMode(bool on);
    bool GetListMode() const { return m_listMode; }
    void SetEditable(bool editable) { m_editable = editable; }
    bool IsEditable() const { return m_editable; }
    void SetVirtualMode(bool on);
    bool GetVirtualMode() const { return m_virtualMode; }
    void SetCallbackFunc(DisplayCallback callback, std::intptr_t parameter);
    void SetRedraw(bool allowDraw, bool resetScrollBars = false);
    bool GetFrameFocusCell() const { return m_frameFocusCell; }
    void SetFrameFocusCell(bool on) { m_frameFocusCell = on; }
    bool GetTrackFocusCell() const { return m_trackFocusCell; }
    void SetTrackFocusCell(bool on) { m_trackFocusCell = on; }
    void SetDoubleBuffering(bool on) { m_doubleBuffer = on; }
    void EnableTitleTips(bool on) { m_titleTips = on; }
    // Whether dragging a border beside a hidden column (row) sizes the
    // hidden one and so shows it again.
    void EnableHiddenColUnhide(bool on) { m_unhideColumnsByDragging = on; }
    void EnableHiddenRowUnhide(bool on) { m_unhideRowsByDragging = on; }
    bool GetTitleTips() const { return m_titleTips; }
    CTitleTip *GetTitleTip() const { return m_titleTip; }
    GridColour GetGridBkColor() const { return m_gridBackColour; }
    void SetGridBkColor(GridColour colour) { m_gridBackColour = colour; }
    GridColour GetGridLineColor() const { return m_gridLineColour; }
    void SetGridLineColor(GridColour colour) { m_gridLineColour = colour; }
    void SetImageList(std::vector<QImage> images) { m_images = std::move(images); }
    const std::vector<QImage> &GetImageList() const { return m_images; }
    // The region's default cell.
    CGridDefaultCell *GetDefaultCell(bool fixedRow, bool fixedCol) const;
    // A cell background in a fill pattern.
    QBrush PatternBrush(int pattern, const QColor &colour) const;
    int GetSortColumn() const { return m_sortColumn; }
    bool GetSortAscending() const { return m_sortAscending; }
    void SetSortColumn(int col, bool ascending = true);

    // The focus cell and the selection.
    CCellID GetFocusCell() const { return m_focusCell; }
    // Returns the previous focus cell.
    CCellID SetFocusCell(int row, int col);
    CCellID SetFocusCell(CCellID cell) { return SetFocusCell(cell.row, cell.col); }
    void SetSelectedRange(int minRow, int minCol, int maxRow, int maxCol, bool repaintNow = false,
                          bool select = true);
    void SetSelectedRange(const CCellRange &range, bool repaintNow = false, bool select = true) {
        SetSelectedRange(range.minRow, range.minCol, range.maxRow, range.maxCol, repaintNow,
                         select);
    }
    bool IsCellSelected(int row, int col) const;
    bool IsCellEditable(int row, int col) const;
    // The bounding range of the selected cells; (rows, columns, -1, -1)
    // when nothing is selected.
    CCellRange GetSelectedCellRange() const;
    CCellRange GetCellRange() const { return CCellRange(0, 0, m_rows - 1, m_cols - 1); }
    int GetSelectedCount() const { return int(m_selectedCells.size()); }
    void ResetSelectedRange();
    void SelectAllCells();
    void SelectColumns(CCellID cell);
    void SelectRows(CCellID cell, bool repaintNow = false, bool select = true);
    void SelectCells(CCellID cell, bool repaintNow = false, bool select = true);
    void EnableSelection(bool enable);
    bool IsSelectable() const { return m_enableSelection; }
    void SetSingleRowSelection(bool on) { m_singleRowSelection = on; }
    void SetSingleColSelection(bool on) { m_singleColSelection = on; }
    void SetFixedRowSelection(bool on) { m_fixedRowSelection = on; }
    void SetFixedColumnSelection(bool on) { m_fixedColumnSelection = on; }
    void SetHandleTabKey(bool on) { m_handleTabKey = on; }
    void SetRowResize(bool on) { m_allowRowResize = on; }
    void SetColumnResize(bool on) { m_allowColumnResize = on; }
    // Whether the cell draws the fill handle: the focused bottom-right
    // corner of a wholly selected block.
    bool IsFillHandleCell(int row, int col) const;
    // The point lies on the cell's fill handle (its text rectangle's corner).
    bool IsOnFillHandle(QPoint point, CCellID cell);
    // Every cell of the selection's bounding range is selected.
    bool IsSelectionComplete() const;
    // The range outlined while the fill handle is dragged; none when invalid.
    CCellRange GetFillRange() const { return m_fillRange; }

    // Geometry, in viewport pixels.
    CCellID GetTopLeftNonFixedCell(bool forceRecalculation = false);
    bool GetCellOrigin(int row, int col, QPoint &origin);
    bool GetCellRect(int row, int col, QRect &rect);
    CCellID GetCellFromPt(QPoint point, bool allowFixed = true);
    CCellRange GetVisibleNonFixedCellRange(QRect *rect = nullptr);
    bool IsCellVisible(int row, int col);
    void EnsureVisible(int row, int col);
    void ResetScrollBars();
    void Refresh();
    bool RedrawCell(int row, int col);
    bool RedrawColumn(int col);
    void InvalidateCellRect(int row, int col);

    // Editing.
    virtual void OnEditCell(int row, int col, QPoint point, int key);
    virtual void EndEditing();
    // Where a cell's in-place editor hands its text back; a Tab, arrow,
    // page, Home or End key that ended it moves on and edits the next cell.
    void OnInPlaceEditEnded(int row, int col, const std::string &text, int lastKey);
    virtual void OnEndEditCell(int row, int col, const std::string &text);
    // The checked path of every change a user makes to a cell's text: the
    // parent may refuse it before (BeginEdit) and after (EndEdit); a refused
    // or invalid text leaves the old one. False when refused.
    virtual bool ValidateAndModifyCellContents(int row, int col, const std::string &text);
    virtual bool ValidateEdit(int row, int col, const std::string &text);

    // Clipboard: tab-separated lines of the selection's bounding range.
    virtual QMimeData *CopyTextFromGrid();
    virtual void CutSelectedText();
    virtual bool PasteTextToGrid(CCellID start, const QMimeData *data);
    virtual void OnEditCopy();
    virtual void OnEditCut();
    virtual void OnEditPaste();
    virtual void OnEditSelectAll();
    void SetAutoAddRowsOnPaste(bool on) { m_pasteAddsRows = on; }
    void EnableDragAndDrop(bool allow);
    bool GetDragAndDrop() const { return m_allowDragAndDrop; }
    // The focus cell as a drag shows it, its background masked out; none
    // when the focus cell is not in view.
    virtual QPixmap CreateDragImage();

    // Sorting by the texts of a column, or by a compare function of two cells.
    using CompareFunction =
        std::function<int(const CGridCellBase *, const CGridCellBase *, std::intptr_t)>;
    bool SortItems(int col, bool ascending, std::intptr_t data = 0);
    bool SortItems(CompareFunction compare, int col, bool ascending, std::intptr_t data = 0);
    void SetCompareFunction(CompareFunction compare) { m_compare = std::move(compare); }
    void SetSortOnClick(bool on) { m_sortOnClick = on; }

    // Printing: the grid on pages with a header and a footer, fitted to the
    // page width, or page-true at screen proportions over as many pages
    // across as it needs. False when a page failed.
    bool Print(QPrinter &printer);
    void SetShadedPrintOut(bool on) { m_shadedPrinting = on; }
    void SetPageTruePrinting(bool on) { m_pageTruePrinting = on; }
    bool GetPageTruePrinting() const { return m_pageTruePrinting; }
    int GetPrintPageCount() const { return m_pageCount; }
    // The non-fixed rows and the columns a page (from 1) of the last
    // printing holds; the fixed rows head every page.
    CCellRange GetPrintPageCells(int page) const;

    // Sends a notification to the nearest window that takes them.
    long SendNotify(int code, int row, int col, CGridItem *item = nullptr);

  protected:
    virtual std::unique_ptr<CGridCellBase> CreateCell(int row, int col);
    virtual void DestroyCell(int row, int col);
    virtual void OnDraw(QPainter &painter, QRect clip);
    // Runs after a cell's contents changed through the grid.
    virtual void OnCellChanged(int, int) {}
    // A right click on a cell, or outside every cell with row and column -1.
    virtual void OnRightClick(int, int, QPoint) {}
    virtual void OnFixedRowClick(CCellID cell);
    virtual void OnFixedColumnClick(CCellID cell);
    virtual void OnSelecting(CCellID cell);

    virtual void OnBeginDrag();
    virtual void OnBeginPrinting(QPainter &painter, QPrinter &printer);
    virtual void OnPrint(QPainter &painter, QPrinter &printer, int page);
    virtual void OnEndPrinting();
    virtual void PrintHeader(QPainter &painter, QPrinter &printer);
    virtual void PrintFooter(QPainter &painter, QPrinter &printer, int page);

    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    bool focusNextPrevChild(bool next) override;

    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void changeEvent(QEvent *event) override;

  private:
    enum MouseMode {
        MOUSE_NOTHING,
        MOUSE_SELECT_ALL,
        MOUSE_SELECT_COL,
        MOUSE_SELECT_ROW,
        MOUSE_SELECT_CELLS,
        MOUSE_SCROLLING_CELLS,
        MOUSE_OVER_ROW_DIVIDE,
        MOUSE_SIZING_ROW,
        MOUSE_OVER_COL_DIVIDE,
        MOUSE_SIZING_COL,
        MOUSE_PREPARE_EDIT,
        MOUSE_DRAG_FILL,
        MOUSE_PREPARE_DRAG,
        MOUSE_DRAGGING
    };
    using Row = std::vector<std::unique_ptr<CGridCellBase>>;
    using SelectionMap = std::unordered_map<std::uint64_t, CCellID>;
    void SetCellSelected(int row, int col, bool selected);
    // Puts a changed text into the cell unless it is invalid or the parent
    // refuses it at EndEdit, when the old text stays; false when refused.
    bool CommitCellText(CGridCellBase *cell, int row, int col, const std::string &text,
                        const std::string &old);
    // Clears the selection and keeps the focus cell.
    void DeselectAll();
    void RedrawFocusHeadings(CCellID cell, CCellID other);
    bool MouseOverColumnResizeArea(QPoint point);
    bool MouseOverRowResizeArea(QPoint point);
    void FillByHandle(CCellID release);
    void FillDown(CCellID clicked);
    void UpdateFillRange(QPoint point);
    // The visible row or column next to index in direction step (+1, -1),
    // or -1 past the limits.
    int NextVisibleRow(int row, int step) const;
    int NextVisibleColumn(int col, int step) const;
    CCellID RaisedIntoNonFixed(CCellID cell) const;
    void HandleNavigationKey(QKeyEvent *event);
    bool IsCellWhollyVisible(CCellID cell);
    // The cell a drag is over when it may take the drop; none otherwise.
    CCellID DropCellAt(QPoint point, const QMimeData *data);
    void SetDropHighlight(CCellID cell);
    bool QuickSort(const CompareFunction &compare, int col, bool ascending, std::intptr_t data,
                   int low, int high);
    void SwapRows(int first, int second);

    static std::uint64_t SelectionKey(int row, int col) {
        return (std::uint64_t(std::uint32_t(row)) << 32) | std::uint32_t(col);
    }
    bool IsValid(int row, int col) const {
        return row >= 0 && row < m_rows && col >= 0 && col < m_cols;
    }
    // Cells of the position, or null in virtual mode and outside the grid.
    CGridCellBase *StoredCell(int row, int col) const;
    void InitCell(CGridCellBase &cell, int row, int col) const;
    unsigned RegionBits(int row, int col) const;
    void OnScrollAction(Qt::Orientation orientation, int action);
    void OnScrolled();
    int ClientWidth() const;
    int ClientHeight() const;
    void StructureChanged(bool clearSelection);
    void ReadSystemColours();

    QColor m_windowText, m_window, m_face, m_shadow;
    GridColour m_gridBackColour = GRID_CLR_DEFAULT;
    GridColour m_gridLineColour = GridRgb(0xC0, 0xC0, 0xC0);
    bool m_virtualMode = false;
    DisplayCallback m_displayCallback;
    std::intptr_t m_displayParameter = 0;
    int m_gridLines = 3;
    bool m_editable = true;
    bool m_modified = false;
    bool m_listMode = false;
    bool m_allowDraw = true;
    bool m_fixedRowSelection = true;
    bool m_doubleBuffer = true;
    bool m_titleTips = true;
    bool m_trackFocusCell = true;
    bool m_frameFocusCell = true;
    unsigned m_autoSizeStyle = 3;
    int m_rows = 0, m_fixedRows = 0, m_cols = 0, m_fixedCols = 0;
    CGridAxisSizes m_rowHeights;
    CGridAxisSizes m_colWidths;
    CellFactory m_cellFactory;
    std::unique_ptr<CGridDefaultCell> m_defaultCells[4];
    std::vector<QImage> m_images;
    std::vector<Row> m_rowData;
    CCellID m_focusCell;
    CCellID m_editingCell;
    CCellID m_topLeftCache;
    // Keyed by the whole row and column, so no two cells share an entry.
    SelectionMap m_selectedCells;
    SelectionMap m_previousSelection;
    bool m_enableSelection = true;
    bool m_singleRowSelection = false;
    bool m_singleColSelection = false;
    bool m_fixedColumnSelection = true;
    bool m_handleTabKey = true;
    bool m_allowRowResize = true;
    bool m_allowColumnResize = true;
    bool m_allowColumnHide = true;
    bool m_allowRowHide = true;
    bool m_unhideColumnsByDragging = true;
    bool m_unhideRowsByDragging = true;
    int m_resizeCaptureRange = 3;
    int m_mouseMode = MOUSE_NOTHING;
    bool m_leftButtonDown = false;
    bool m_rightButtonDown = false;
    QPoint m_leftClickPoint;
    QPoint m_lastMousePoint;
    CCellID m_leftClickCell;
    CCellID m_selectionStartCell;
    CCellRange m_fillRange;
    int m_timerId = 0;
    int m_timerInterval = 25;
    // The column or row being sized and the divider line's position.
    int m_sizedIndex = -1;
    int m_sizingLine = -1;
    bool m_allowDragAndDrop = false;
    bool m_pasteAddsRows = true;
    bool m_sortOnClick = false;
    CompareFunction m_compare;
    CCellID m_dragOverCell;
    // Printing state, in grid pixels.
    bool m_shadedPrinting = true;
    bool m_pageTruePrinting = false;
    QFont m_printerFont;
    int m_charWidth = 0;
    int m_charHeight = 0;
    int m_pageWidth = 0;
    int m_pageHeight = 0;
    int m_pageCount = 0;
    // The first non-fixed row of each page down and the first column of
    // each page across; pages run down first, then across.
    std::vector<int> m_pageFirstRows;
    std::vector<int> m_pageFirstCols;
    GridColour m_titleTipBackColour = GRID_CLR_DEFAULT;
    GridColour m_titleTipTextColour = GRID_CLR_DEFAULT;
    CTitleTip *m_titleTip = nullptr;
    int m_sortColumn = -1;
    bool m_sortAscending = true;
    // The answer to display requests in virtual mode; callers do not keep it.
    mutable std::unique_ptr<CGridCell> m_virtualCell;
    bool m_resizing = false;
};

} // namespace zyl
