#include "Shared1/mfc/grid/GridCtrl.h"

#include "Shared1/mfc/controls/ControlIds.h"
#include "Shared1/mfc/grid/GridCell.h"
#include "Shared1/mfc/grid/TitleTip.h"
#include "Shared1/opengl/primitives/FillPatterns.h"

#include <QApplication>
#include <QBitmap>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>

namespace zyl {

QColor GridQColor(GridColour colour) {
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

GridColour GridColourOf(const QColor &colour) {
    return GridRgb(colour.red(), colour.green(), colour.blue());
}

CGridCtrl::CGridCtrl(int rows, int cols, int fixedRows, int fixedCols, QWidget *parent)
    : QAbstractScrollArea(parent), m_virtualCell(std::make_unique<CGridCell>()) {
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ReadSystemColours();
    for (int i = 0; i < 4; ++i) {
        m_defaultCells[i] = std::make_unique<CGridDefaultCell>();
        m_defaultCells[i]->SetGrid(this);
        m_defaultCells[i]->SetTextClr(GridColourOf(m_windowText));
        m_defaultCells[i]->SetBackClr(GridColourOf(i == 0 ? m_window : m_face));
    }
    m_gridBackColour = GridColourOf(m_shadow);
    m_virtualCell->SetGrid(this);
    m_titleTip = new CTitleTip;
    m_titleTip->Create(viewport());
    connect(verticalScrollBar(), &QScrollBar::actionTriggered, this,
            [this](int action) { OnScrollAction(Qt::Vertical, action); });
    connect(horizontalScrollBar(), &QScrollBar::actionTriggered, this,
            [this](int action) { OnScrollAction(Qt::Horizontal, action); });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { OnScrolled(); });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { OnScrolled(); });
    SetRowCount(rows);
    SetColumnCount(cols);
    SetFixedRowCount(fixedRows);
    SetFixedColumnCount(fixedCols);
}

CGridCtrl::~CGridCtrl() {
    // The editor reports back on losing its window; the grid is going.
    for (QObject *child : viewport()->children())
        if (auto *editor = qobject_cast<QWidget *>(child); editor && editor != m_titleTip)
            editor->blockSignals(true);
    m_rowData.clear();
}

void CGridCtrl::ReadSystemColours() {
    const QPalette &colours = palette();
    m_windowText = colours.color(QPalette::WindowText);
    m_window = colours.color(QPalette::Base);
    m_face = colours.color(QPalette::Button);
    m_shadow = colours.color(QPalette::Dark);
}

CGridDefaultCell *CGridCtrl::GetDefaultCell(bool fixedRow, bool fixedCol) const {
    return m_defaultCells[(fixedRow ? 2 : 0) + (fixedCol ? 1 : 0)].get();
}

unsigned CGridCtrl::RegionBits(int row, int col) const {
    unsigned bits = 0;
    if (row < m_fixedRows)
        bits |= GVIS_FIXED | GVIS_FIXEDROW;
    if (col < m_fixedCols)
        bits |= GVIS_FIXED | GVIS_FIXEDCOL;
    return bits;
}

std::unique_ptr<CGridCellBase> CGridCtrl::CreateCell(int, int) {
    if (m_cellFactory)
        return m_cellFactory();
    return std::make_unique<CGridCell>();
}

void CGridCtrl::DestroyCell(int row, int col) {
    if (CGridCellBase *cell = StoredCell(row, col); cell && cell->IsEditing())
        cell->EndEdit();
}

void CGridCtrl::InitCell(CGridCellBase &cell, int row, int col) const {
    cell.SetGrid(const_cast<CGridCtrl *>(this));
    cell.SetCoords(row, col);
    cell.SetState(cell.GetState() | RegionBits(row, col));
}

void CGridCtrl::StructureChanged(bool clearSelection) {
    if (clearSelection)
        DeselectAll();
    m_sortColumn = -1;
    m_modified = true;
    ResetScrollBars();
}

// ---------------------------------------------------------------- structure

bool CGridCtrl::SetRowCount(int rows) {
    if (rows < 0)
        return false;
    if (rows == m_rows)
        return true;
    DeselectAll();
    if (m_fixedRows > rows)
        m_fixedRows = rows;
    if (m_focusCell.row >= rows)
        m_focusCell = {};
    if (rows < m_rows) {
        if (!m_virtualMode)
            for (int row = rows; row < m_rows; ++row)
                for (int col = 0; col < m_cols; ++col)
                    DestroyCell(row, col);
        if (!m_virtualMode)
            m_rowData.resize(std::size_t(rows));
        m_rowHeights.Resize(rows, 0);
        m_rows = rows;
    } else {
        const int height = GetDefaultCell(false, false)->GetHeight();
        try {
            if (!m_virtualMode) {
                m_rowData.reserve(std::size_t(rows));
                for (int row = m_rows; row < rows; ++row) {
                    Row cells(static_cast<std::size_t>(m_cols));
                    for (int col = 0; col < m_cols; ++col) {
                        cells[col] = CreateCell(row, col);
                        InitCell(*cells[col], row, col);
                    }
                    m_rowData.push_back(std::move(cells));
                }
            }
        } catch (const std::bad_alloc &) {
            m_rows = int(m_rowData.size());
            m_rowHeights.Resize(m_rows, height);
            StructureChanged(false);
            return false;
        }
        m_rowHeights.Resize(rows, height);
        m_rows = rows;
    }
    StructureChanged(false);
    Refresh();
    return true;
}

bool CGridCtrl::SetColumnCount(int cols) {
    if (cols < 0)
        return false;
    if (cols == m_cols)
        return true;
    DeselectAll();
    if (m_fixedCols > cols)
        m_fixedCols = cols;
    if (m_focusCell.col >= cols)
        m_focusCell = {};
    if (cols < m_cols) {
        if (!m_virtualMode)
            for (int row = 0; row < m_rows; ++row) {
                for (int col = cols; col < m_cols; ++col)
                    DestroyCell(row, col);
                m_rowData[row].resize(std::size_t(cols));
            }
        m_colWidths.Resize(cols, 0);
        m_cols = cols;
    } else {
        const int width = GetDefaultCell(false, true)->GetWidth();
        int made = m_cols;
        try {
            if (!m_virtualMode)
                for (int row = 0; row < m_rows; ++row) {
                    Row &cells = m_rowData[row];
                    cells.reserve(std::size_t(cols));
                    for (int col = m_cols; col < cols; ++col) {
                        auto cell = CreateCell(row, col);
                        InitCell(*cell, row, col);
                        cells.push_back(std::move(cell));
                    }
                }
            made = cols;
        } catch (const std::bad_alloc &) {
            // Keep the rows agreeing with the column count.
            for (Row &cells : m_rowData)
                cells.resize(std::size_t(made));
        }
        m_colWidths.Resize(made, width);
        m_cols = made;
        if (made != cols) {
            StructureChanged(false);
            return false;
        }
    }
    StructureChanged(false);
    Refresh();
    return true;
}

bool CGridCtrl::SetFixedRowCount(int fixedRows) {
    if (fixedRows < 0)
        return false;
    if (fixedRows == m_fixedRows)
        return true;
    if (fixedRows > m_rows && !SetRowCount(fixedRows))
        return false;
    DeselectAll();
    if (m_focusCell.row >= 0 && m_focusCell.row < fixedRows)
        m_focusCell = {};
    if (!m_virtualMode) {
        const int from = std::min(m_fixedRows, fixedRows);
        const int to = std::max(m_fixedRows, fixedRows);
        for (int row = from; row < to; ++row)
            for (int col = 0; col < m_cols; ++col) {
                CGridCellBase *cell = StoredCell(row, col);
                unsigned state = cell->GetState();
                if (row < fixedRows)
                    state |= GVIS_FIXED | GVIS_FIXEDROW;
                else if (col < m_fixedCols)
                    state &= ~GVIS_FIXEDROW;
                else
                    state &= ~(GVIS_FIXED | GVIS_FIXEDROW);
                cell->SetState(state);
                cell->SetBackClr(GRID_CLR_DEFAULT);
                cell->SetTextClr(GRID_CLR_DEFAULT);
            }
    }
    m_fixedRows = fixedRows;
    ResetScrollBars();
    Refresh();
    return true;
}

bool CGridCtrl::SetFixedColumnCount(int fixedCols) {
    if (fixedCols < 0)
        return false;
    if (fixedCols == m_fixedCols)
        return true;
    if (fixedCols > m_cols && !SetColumnCount(fixedCols))
        return false;
    DeselectAll();
    if (m_focusCell.col >= 0 && m_focusCell.col < fixedCols)
        m_focusCell = {};
    if (!m_virtualMode) {
        const int from = std::min(m_fixedCols, fixedCols);
        const int to = std::max(m_fixedCols, fixedCols);
        for (int row = 0; row < m_rows; ++row)
            for (int col = from; col < to; ++col) {
                CGridCellBase *cell = StoredCell(row, col);
                unsigned state = cell->GetState();
                if (col < fixedCols)
                    state |= GVIS_FIXED | GVIS_FIXEDCOL;
                else if (row < m_fixedRows)
                    state &= ~GVIS_FIXEDCOL;
                else
                    state &= ~(GVIS_FIXED | GVIS_FIXEDCOL);
                cell->SetState(state);
                cell->SetBackClr(GRID_CLR_DEFAULT);
                cell->SetTextClr(GRID_CLR_DEFAULT);
            }
    }
    m_fixedCols = fixedCols;
    ResetScrollBars();
    Refresh();
    return true;
}

int CGridCtrl::InsertColumn(const std::string &heading, unsigned format, int beforeCol) {
    if (beforeCol == -1)
        beforeCol = m_cols;
    if (beforeCol < m_fixedCols || beforeCol > m_cols)
        return -1;
    DeselectAll();
    if (m_rows == 0 && !SetRowCount(1))
        return 0;
    try {
        if (!m_virtualMode)
            for (int row = 0; row < m_rows; ++row) {
                auto cell = CreateCell(row, beforeCol);
                m_rowData[row].insert(m_rowData[row].begin() + beforeCol, std::move(cell));
            }
    } catch (const std::bad_alloc &) {
        return 0;
    }
    m_colWidths.Insert(beforeCol, 0);
    ++m_cols;
    if (!m_virtualMode)
        for (int row = 0; row < m_rows; ++row) {
            CGridCellBase *cell = StoredCell(row, beforeCol);
            InitCell(*cell, row, beforeCol);
            cell->SetFormat(format);
        }
    if (CGridCellBase *head = StoredCell(0, beforeCol))
        head->SetText(heading);
    if (CGridCellBase *head = GetCell(0, beforeCol))
        m_colWidths.Set(beforeCol, head->GetTextExtent(heading).width());
    if (m_focusCell.col >= beforeCol)
        ++m_focusCell.col;
    StructureChanged(false);
    return beforeCol;
}

int CGridCtrl::InsertRow(const std::string &heading, int beforeRow) {
    if (beforeRow == -1)
        beforeRow = m_rows;
    else if (beforeRow < m_fixedRows || beforeRow >= m_rows)
        return -1;
    DeselectAll();
    if (m_cols == 0 && !SetColumnCount(1))
        return -1;
    if (!m_virtualMode) {
        try {
            Row cells(static_cast<std::size_t>(m_cols));
            for (int col = 0; col < m_cols; ++col)
                cells[col] = CreateCell(beforeRow, col);
            m_rowData.insert(m_rowData.begin() + beforeRow, std::move(cells));
        } catch (const std::bad_alloc &) {
            return 0;
        }
    }
    m_rowHeights.Insert(beforeRow, 0);
    ++m_rows;
    if (!m_virtualMode)
        for (int col = 0; col < m_cols; ++col)
            InitCell(*StoredCell(beforeRow, col), beforeRow, col);
    int height = GetDefaultCell(true, false)->GetHeight();
    if (CGridCellBase *first = StoredCell(beforeRow, 0)) {
        first->SetText(heading);
        if (!heading.empty())
            height = first->GetTextExtent(heading).height();
    }
    m_rowHeights.Set(beforeRow, height);
    if (m_focusCell.row >= beforeRow)
        ++m_focusCell.row;
    StructureChanged(false);
    return beforeRow;
}

bool CGridCtrl::DeleteColumn(int col) {
    if (col < 0 || col >= m_cols)
        return false;
    DeselectAll();
    if (!m_virtualMode)
        for (int row = 0; row < m_rows; ++row) {
            DestroyCell(row, col);
            m_rowData[row].erase(m_rowData[row].begin() + col);
        }
    m_colWidths.Erase(col);
    --m_cols;
    if (col < m_fixedCols)
        --m_fixedCols;
    if (m_focusCell.col == col)
        m_focusCell = {};
    else if (m_focusCell.col > col)
        --m_focusCell.col;
    StructureChanged(false);
    return true;
}

bool CGridCtrl::DeleteRow(int row) {
    if (row < 0 || row >= m_rows)
        return false;
    DeselectAll();
    SendNotify(gridnotify::SelectionChanged, -1, -1);
    if (!m_virtualMode) {
        for (int col = 0; col < m_cols; ++col)
            DestroyCell(row, col);
        m_rowData.erase(m_rowData.begin() + row);
    }
    m_rowHeights.Erase(row);
    --m_rows;
    if (row < m_fixedRows)
        --m_fixedRows;
    if (m_focusCell.row == row)
        m_focusCell = {};
    else if (m_focusCell.row > row)
        --m_focusCell.row;
    StructureChanged(false);
    return true;
}

bool CGridCtrl::DeleteNonFixedRows() {
    for (int row = m_rows - 1; row >= m_fixedRows; --row)
        DeleteRow(row);
    return true;
}

bool CGridCtrl::DeleteAllItems() {
    DeselectAll();
    for (int row = 0; row < m_rows && !m_virtualMode; ++row)
        for (int col = 0; col < m_cols; ++col)
            DestroyCell(row, col);
    m_rowData.clear();
    m_rowHeights.Resize(0, 0);
    m_colWidths.Resize(0, 0);
    m_rows = m_cols = m_fixedRows = m_fixedCols = 0;
    m_focusCell = {};
    StructureChanged(false);
    Refresh();
    return true;
}

// ------------------------------------------------------------------- cells

CGridCellBase *CGridCtrl::StoredCell(int row, int col) const {
    if (m_virtualMode || !IsValid(row, col))
        return nullptr;
    return m_rowData[row][col].get();
}

CGridCellBase *CGridCtrl::GetCell(int row, int col) const {
    if (!IsValid(row, col))
        return nullptr;
    if (!m_virtualMode)
        return StoredCell(row, col);
    const CGridDefaultCell *defaults = GetDefaultCell(row < m_fixedRows, col < m_fixedCols);
    CGridItem item;
    item.row = row;
    item.col = col;
    item.state = RegionBits(row, col);
    if (IsCellSelected(row, col))
        item.state |= GVIS_SELECTED;
    if (m_focusCell == CCellID(row, col))
        item.state |= GVIS_FOCUSED;
    item.format = defaults->GetFormat();
    item.backColour = defaults->GetBackClr();
    item.textColour = defaults->GetTextClr();
    item.margin = defaults->GetMargin();
    if (m_displayCallback)
        m_displayCallback(item, m_displayParameter);
    else
        const_cast<CGridCtrl *>(this)->SendNotify(gridnotify::DisplayRequest, row, col, &item);
    CGridCell &cell = *m_virtualCell;
    cell.Reset();
    cell.SetGrid(const_cast<CGridCtrl *>(this));
    cell.SetState(item.state);
    cell.SetFormat(item.format);
    cell.SetImage(item.image);
    cell.SetBackClr(item.backColour);
    cell.SetTextClr(item.textColour);
    cell.SetData(item.data);
    cell.SetMargin(item.margin);
    cell.SetText(item.text);
    return &cell;
}

bool CGridCtrl::SetCell(int row, int col, std::unique_ptr<CGridCellBase> cell) {
    if (!cell || !StoredCell(row, col))
        return false;
    InitCell(*cell, row, col);
    m_rowData[row][col] = std::move(cell);
    return true;
}

bool CGridCtrl::SetItemText(int row, int col, const std::string &text) {
    CGridCellBase *cell = StoredCell(row, col);
    if (!cell)
        return false;
    cell->SetText(text);
    SetModified(true, row, col);
    return true;
}

std::string CGridCtrl::GetItemText(int row, int col) const {
    const CGridCellBase *cell = GetCell(row, col);
    return cell ? cell->GetText() : std::string();
}

bool CGridCtrl::SetItemData(int row, int col, std::intptr_t data) {
    CGridCellBase *cell = StoredCell(row, col);
    if (!cell)
        return false;
    cell->SetData(data);
    SetModified(true, row, col);
    return true;
}

std::intptr_t CGridCtrl::GetItemData(int row, int col) const {
    const CGridCellBase *cell = GetCell(row, col);
    return cell ? cell->GetData() : 0;
}

bool CGridCtrl::SetItemImage(int row, int col, int image) {
    CGridCellBase *cell = StoredCell(row, col);
    if (!cell)
        return false;
    cell->SetImage(image);
    SetModified(true, row, col);
    return true;
}

int CGridCtrl::GetItemImage(int row, int col) const {
    const CGridCellBase *cell = GetCell(row, col);
    return cell ? cell->GetImage() : -1;
}

bool CGridCtrl::SetItemState(int row, int col, unsigned state) {
    CGridCellBase *cell = StoredCell(row, col);
    if (!cell)
        return false;
    const std::uint64_t key = SelectionKey(row, col);
    if (state & GVIS_SELECTED)
        m_selectedCells.try_emplace(key, row, col);
    else
        m_selectedCells.erase(key);
    cell->SetState(state);
    return true;
}

unsigned CGridCtrl::GetItemState(int row, int col) const {
    const CGridCellBase *cell = GetCell(row, col);
    return cell ? cell->GetState() : 0;
}

bool CGridCtrl::SetItemFormat(int row, int col, unsigned format) {
    CGridCellBase *cell = StoredCell(row, col);
    if (!cell)
        return false;
    cell->SetFormat(format);
    return true;
}

unsigned CGridCtrl::GetItemFormat(int row, int col) const {
    const CGridCellBase *cell = GetCell(row, col);
    return cell ? cell->GetFormat() : 0;
}

bool CGridCtrl::SetItemBkColour(int row, int col, GridColour colour) {
    CGridCellBase *cell = StoredCell(row, col);
    if (!cell)
        return false;
    cell->SetBackClr(colour);
    return true;
}

GridColour CGridCtrl::GetItemBkColour(int row, int col) const {
    const CGridCellBase *cell = GetCell(row, col);
    return cell ? cell->GetBackClr() : GRID_CLR_DEFAULT;
}

bool CGridCtrl::SetItemFgColour(int row, int col, GridColour colour) {
    CGridCellBase *cell = StoredCell(row, col);
    if (!cell)
        return false;
    cell->SetTextClr(colour);
    return true;
}

GridColour CGridCtrl::GetItemFgColour(int row, int col) const {
    const CGridCellBase *cell = GetCell(row, col);
    return cell ? cell->GetTextClr() : GRID_CLR_DEFAULT;
}

bool CGridCtrl::SetItemEnabled(int row, int col, bool enabled) {
    CGridCellBase *cell = col == -1 ? nullptr : StoredCell(row, col);
    if (!cell)
        return false;
    cell->SetDisabled(!enabled);
    return true;
}

bool CGridCtrl::SetItemReadOnly(int row, int col, bool readOnly) {
    CGridCellBase *cell = col == -1 ? nullptr : StoredCell(row, col);
    if (!cell)
        return false;
    cell->SetReadOnly(readOnly);
    return true;
}

void CGridCtrl::SetModified(bool modified, int row, int col) {
    if (modified && col >= 0 && col == m_sortColumn)
        m_sortColumn = -1;
    if (row > 0 && col > 0) {
        if (CGridCellBase *cell = StoredCell(row, col))
            cell->SetState(modified ? cell->GetState() | GVIS_MODIFIED
                                    : cell->GetState() & ~GVIS_MODIFIED);
    }
    if (modified || (row < 0 && col < 0))
        m_modified = modified;
}

void CGridCtrl::SetSortColumn(int col, bool ascending) {
    m_sortColumn = col;
    m_sortAscending = ascending;
    Refresh();
}

// ------------------------------------------------------------------- sizes

int CGridCtrl::GetRowHeight(int row) const {
    return row >= 0 && row < m_rows ? m_rowHeights.Get(row) : -1;
}

int CGridCtrl::GetColumnWidth(int col) const {
    return col >= 0 && col < m_cols ? m_colWidths.Get(col) : -1;
}

int CGridCtrl::GetFixedRowHeight() const { return int(m_rowHeights.Offset(m_fixedRows)); }

int CGridCtrl::GetFixedColumnWidth() const { return int(m_colWidths.Offset(m_fixedCols)); }

bool CGridCtrl::SetRowHeight(int row, int height, bool resetScrollBars) {
    if (row < 0 || row >= m_rows || height < 0)
        return false;
    m_rowHeights.Set(row, height);
    if (resetScrollBars)
        ResetScrollBars();
    return true;
}

bool CGridCtrl::SetColumnWidth(int col, int width) {
    if (col < 0 || col >= m_cols || width < 0)
        return false;
    m_colWidths.Set(col, width);
    ResetScrollBars();
    return true;
}

bool CGridCtrl::AutoSizeColumn(int col, unsigned style, bool resetScrollBars) {
    if (col < 0 || col >= m_cols || m_colWidths.Get(col) < 1)
        return false;
    if (style == 0)
        style = m_autoSizeStyle;
    const int first = (style & 1) ? 0 : m_fixedRows;
    const int last = (style & 2) ? m_rows - 1 : m_fixedRows - 1;
    CGridItem hint;
    hint.range = CCellRange(first, col, last, col);
    if (m_virtualMode)
        SendNotify(gridnotify::CacheHint, first, col, &hint);
    int width = 0;
    for (int row = first; row <= last; ++row)
        if (CGridCellBase *cell = GetCell(row, col))
            width = std::max(width, cell->GetCellExtent().width());
    if (m_virtualMode) {
        hint.range = CCellRange();
        SendNotify(gridnotify::CacheHint, -1, -1, &hint);
    }
    m_colWidths.Set(col, width);
    if (resetScrollBars)
        ResetScrollBars();
    return true;
}

bool CGridCtrl::AutoSizeRow(int row, bool resetScrollBars) {
    if (row < 0 || row >= m_rows || m_rowHeights.Get(row) < 1)
        return false;
    CGridItem hint;
    hint.range = CCellRange(row, 0, row, m_cols - 1);
    if (m_virtualMode)
        SendNotify(gridnotify::CacheHint, row, 0, &hint);
    int height = 0;
    for (int col = 0; col < m_cols; ++col)
        if (CGridCellBase *cell = GetCell(row, col))
            height = std::max(height, cell->GetCellExtent().height());
    if (m_virtualMode) {
        hint.range = CCellRange();
        SendNotify(gridnotify::CacheHint, -1, -1, &hint);
    }
    m_rowHeights.Set(row, height);
    if (resetScrollBars)
        ResetScrollBars();
    return true;
}

void CGridCtrl::AutoSizeColumns(unsigned style) {
    for (int col = 0; col < m_cols; ++col)
        if (m_colWidths.Get(col) > 0)
            AutoSizeColumn(col, style, false);
    ResetScrollBars();
}

void CGridCtrl::AutoSizeRows() {
    for (int row = 0; row < m_rows; ++row)
        if (m_rowHeights.Get(row) > 0)
            AutoSizeRow(row, false);
    ResetScrollBars();
}

void CGridCtrl::AutoSize(unsigned style) {
    if (style == 0)
        style = m_autoSizeStyle;
    const int first = (style & 1) ? 0 : m_fixedRows;
    const int last = (style & 2) ? m_rows - 1 : m_fixedRows - 1;
    for (int row = first; row <= last; ++row)
        if (m_rowHeights.Get(row) > 0)
            m_rowHeights.Set(row, 1);
    std::vector<bool> visibleCols(static_cast<std::size_t>(m_cols));
    for (int col = 0; col < m_cols; ++col) {
        visibleCols[col] = m_colWidths.Get(col) > 0;
        if (visibleCols[col])
            m_colWidths.Set(col, 0);
    }
    CGridItem hint;
    hint.range = CCellRange(first, 0, last, m_cols - 1);
    if (m_virtualMode)
        SendNotify(gridnotify::CacheHint, first, 0, &hint);
    for (int col = 0; col < m_cols; ++col) {
        if (!visibleCols[col])
            continue;
        for (int row = first; row <= last; ++row) {
            if (m_rowHeights.Get(row) < 1)
                continue;
            CGridCellBase *cell = GetCell(row, col);
            if (!cell)
                continue;
            const QSize extent = cell->GetCellExtent();
            if (extent.width() > m_colWidths.Get(col))
                m_colWidths.Set(col, extent.width());
            if (extent.height() > m_rowHeights.Get(row))
                m_rowHeights.Set(row, extent.height());
        }
    }
    if (m_virtualMode) {
        hint.range = CCellRange();
        SendNotify(gridnotify::CacheHint, -1, -1, &hint);
    }
    ResetScrollBars();
    Refresh();
}

namespace {

// Spreads extra pixels over the sizes of the chosen entries: each gets an
// even share, and the first |remainder| of them one more (or one less).
void SpreadGridSizes(CGridAxisSizes &sizes, int first, int extra, bool skipHidden) {
    std::vector<int> chosen;
    for (int i = first; i < sizes.Count(); ++i)
        if (!skipHidden || sizes.Get(i) > 0)
            chosen.push_back(i);
    if (chosen.empty())
        return;
    const int share = extra / int(chosen.size());
    const int remainder = extra % int(chosen.size());
    for (int k = 0; k < int(chosen.size()); ++k) {
        int size = sizes.Get(chosen[k]) + share;
        if (k < std::abs(remainder))
            size += remainder > 0 ? 1 : -1;
        sizes.Set(chosen[k], std::max(0, size));
    }
}

} // namespace

void CGridCtrl::ExpandColumnsToFit(bool includeFixed) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int first = includeFixed ? 0 : m_fixedCols;
    const long long used = m_colWidths.Total();
    SpreadGridSizes(m_colWidths, first, int(ClientWidth() - used), true);
    ResetScrollBars();
    Refresh();
}

void CGridCtrl::ExpandRowsToFit(bool includeFixed) {
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int first = includeFixed ? 0 : m_fixedRows;
    const long long used = m_rowHeights.Total();
    SpreadGridSizes(m_rowHeights, first, int(ClientHeight() - used), false);
    ResetScrollBars();
    Refresh();
}

void CGridCtrl::ExpandToFit(bool includeFixed) {
    ExpandColumnsToFit(includeFixed);
    ExpandRowsToFit(includeFixed);
    ExpandColumnsToFit(includeFixed);
}

void CGridCtrl::ExpandColumn(int col) {
    if (col < 0 || col >= m_cols)
        return;
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const long long free = ClientWidth() - m_colWidths.Total();
    if (free > 0)
        m_colWidths.Set(col, m_colWidths.Get(col) + int(free));
    ResetScrollBars();
    Refresh();
}

void CGridCtrl::ExpandLastColumn() {
    if (m_cols == 0)
        return;
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const bool barShown = verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn;
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    long long free = ClientWidth() - m_colWidths.Total();
    if (free > 0) {
        if (m_rowHeights.Total() > ClientHeight() || barShown)
            free -= bar;
        if (free > 0)
            m_colWidths.Set(m_cols - 1, m_colWidths.Get(m_cols - 1) + int(free));
        Refresh();
    }
    ResetScrollBars();
}

void CGridCtrl::SetGridLines(int lines) {
    m_gridLines = lines;
    Refresh();
}

void CGridCtrl::SetListMode(bool on) {
    DeselectAll();
    m_sortColumn = -1;
    m_listMode = on;
    m_fixedRowSelection = false;
    Refresh();
}

void CGridCtrl::SetVirtualMode(bool on) {
    if (on == m_virtualMode)
        return;
    DeleteAllItems();
    m_virtualMode = on;
}

void CGridCtrl::SetCallbackFunc(DisplayCallback callback, std::intptr_t parameter) {
    m_displayCallback = std::move(callback);
    m_displayParameter = parameter;
}

void CGridCtrl::SetRedraw(bool allowDraw, bool resetScrollBars) {
    m_allowDraw = allowDraw;
    if (resetScrollBars)
        ResetScrollBars();
    Refresh();
}

QBrush CGridCtrl::PatternBrush(int pattern, const QColor &colour) const {
    const opengl::StippleMask &mask = opengl::FillPatternMask(pattern);
    QImage bits(32, 32, QImage::Format_ARGB32);
    bits.fill(Qt::transparent);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (mask[std::size_t(y * 4 + x / 8)] & (0x80 >> (x % 8)))
                bits.setPixelColor(x, 31 - y, colour);
    return QBrush(bits);
}

// ---------------------------------------------------------------- geometry

int CGridCtrl::ClientWidth() const { return viewport()->width(); }

int CGridCtrl::ClientHeight() const { return viewport()->height(); }

CCellID CGridCtrl::GetTopLeftNonFixedCell(bool forceRecalculation) {
    if (m_topLeftCache.IsValid() && !forceRecalculation)
        return m_topLeftCache;
    auto firstAtScroll = [](const CGridAxisSizes &sizes, int fixed, int count, int position) {
        // The first entry whose offset from the fixed part reaches position;
        // a hidden one would stall line scrolling, so the next shown one.
        const long long target = sizes.Offset(fixed) + position;
        int index = position > 0 ? sizes.IndexAt(target - 1) + 1 : fixed;
        while (index < count - 1 && sizes.Get(index) == 0)
            ++index;
        return std::max(fixed, std::min(index, count - 1));
    };
    m_topLeftCache =
        CCellID(firstAtScroll(m_rowHeights, m_fixedRows, m_rows, verticalScrollBar()->value()),
                firstAtScroll(m_colWidths, m_fixedCols, m_cols, horizontalScrollBar()->value()));
    return m_topLeftCache;
}

bool CGridCtrl::GetCellOrigin(int row, int col, QPoint &origin) {
    if (!IsValid(row, col))
        return false;
    const CCellID topLeft = GetTopLeftNonFixedCell();
    if ((row >= m_fixedRows && row < topLeft.row) || (col >= m_fixedCols && col < topLeft.col))
        return false;
    const long long x = col < m_fixedCols ? m_colWidths.Offset(col)
                                          : GetFixedColumnWidth() + m_colWidths.Offset(col) -
                                                m_colWidths.Offset(topLeft.col);
    const long long y = row < m_fixedRows ? m_rowHeights.Offset(row)
                                          : GetFixedRowHeight() + m_rowHeights.Offset(row) -
                                                m_rowHeights.Offset(topLeft.row);
    origin =
        QPoint(int(std::min<long long>(x, INT_MAX / 2)), int(std::min<long long>(y, INT_MAX / 2)));
    return true;
}

bool CGridCtrl::GetCellRect(int row, int col, QRect &rect) {
    QPoint origin;
    if (!GetCellOrigin(row, col, origin))
        return false;
    rect = QRect(origin, QSize(m_colWidths.Get(col), m_rowHeights.Get(row)));
    return true;
}

CCellID CGridCtrl::GetCellFromPt(QPoint point, bool allowFixed) {
    const CCellID topLeft = GetTopLeftNonFixedCell();
    auto locate = [](const CGridAxisSizes &sizes, int fixed, int count, int fixedSize, int first,
                     int position) {
        if (position < 0)
            return -1;
        if (position < fixedSize) {
            const int index = sizes.IndexAt(position);
            return index < fixed ? index : -1;
        }
        const int index = sizes.IndexAt(position - fixedSize + sizes.Offset(first));
        return index < count ? index : -1;
    };
    CCellID cell(
        locate(m_rowHeights, m_fixedRows, m_rows, GetFixedRowHeight(), topLeft.row, point.y()),
        locate(m_colWidths, m_fixedCols, m_cols, GetFixedColumnWidth(), topLeft.col, point.x()));
    if (!allowFixed && (cell.row < m_fixedRows || cell.col < m_fixedCols))
        return CCellID(cell.row < m_fixedRows ? -1 : cell.row,
                       cell.col < m_fixedCols ? -1 : cell.col);
    return cell;
}

CCellRange CGridCtrl::GetVisibleNonFixedCellRange(QRect *rect) {
    const CCellID topLeft = GetTopLeftNonFixedCell();
    const long long bottom =
        m_rowHeights.Offset(topLeft.row) + ClientHeight() - GetFixedRowHeight();
    const long long right = m_colWidths.Offset(topLeft.col) + ClientWidth() - GetFixedColumnWidth();
    const int maxRow = std::min(m_rows - 1, m_rowHeights.IndexAt(bottom - 1));
    const int maxCol = std::min(m_cols - 1, m_colWidths.IndexAt(right - 1));
    if (rect) {
        *rect = QRect(GetFixedColumnWidth(), GetFixedRowHeight(),
                      int(m_colWidths.Offset(maxCol + 1) - m_colWidths.Offset(topLeft.col)),
                      int(m_rowHeights.Offset(maxRow + 1) - m_rowHeights.Offset(topLeft.row)));
    }
    return CCellRange(topLeft.row, topLeft.col, maxRow, maxCol);
}

bool CGridCtrl::IsCellVisible(int row, int col) {
    if (!IsValid(row, col))
        return false;
    QRect rect;
    if (!GetCellRect(row, col, rect))
        return false;
    const bool rowShown = row < m_fixedRows || rect.top() < ClientHeight();
    const bool colShown = col < m_fixedCols || rect.left() < ClientWidth();
    return rowShown && colShown;
}

bool CGridCtrl::IsCellWhollyVisible(CCellID cell) {
    QRect rect;
    return GetCellRect(cell.row, cell.col, rect) && rect.right() < ClientWidth() &&
           rect.bottom() < ClientHeight();
}

void CGridCtrl::EnsureVisible(int row, int col) {
    if (!IsValid(row, col))
        return;
    EndEditing();
    // The scroll position that makes first the top-left entry, or the one
    // that brings index's far edge just inside the client area.
    auto position = [](const CGridAxisSizes &sizes, int fixed, int index, int first,
                       int available) {
        if (index < fixed)
            return std::int64_t{-1};
        if (index < first)
            return sizes.Offset(index) - sizes.Offset(fixed);
        const long long far = sizes.Offset(index + 1);
        if (far - sizes.Offset(first) <= available)
            return std::int64_t{-1};
        int newFirst = std::min(index, sizes.IndexAt(far - available - 1) + 1);
        newFirst = std::max(newFirst, first);
        return sizes.Offset(newFirst) - sizes.Offset(fixed);
    };
    const CCellID topLeft = GetTopLeftNonFixedCell();
    const long long y =
        position(m_rowHeights, m_fixedRows, row, topLeft.row, ClientHeight() - GetFixedRowHeight());
    const long long x =
        position(m_colWidths, m_fixedCols, col, topLeft.col, ClientWidth() - GetFixedColumnWidth());
    if (y >= 0)
        verticalScrollBar()->setValue(int(std::min<long long>(y, verticalScrollBar()->maximum())));
    if (x >= 0)
        horizontalScrollBar()->setValue(
            int(std::min<long long>(x, horizontalScrollBar()->maximum())));
}

void CGridCtrl::ResetScrollBars() {
    m_topLeftCache = {};
    if (!m_allowDraw)
        return;
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    int width =
        viewport()->width() + (verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn ? bar : 0);
    int height =
        viewport()->height() + (horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn ? bar : 0);
    if (width <= 0 || height <= 0)
        return;
    width -= GetFixedColumnWidth();
    height -= GetFixedRowHeight();
    const long long rows = m_rowHeights.Total() - GetFixedRowHeight();
    const long long cols = m_colWidths.Total() - GetFixedColumnWidth();
    const bool needVertical = rows > height;
    const bool needHorizontal = cols > width - (needVertical ? bar : 0);
    const bool vertical = needVertical || (needHorizontal && rows > height - bar);
    m_resizing = true;
    setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(needHorizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    m_resizing = false;
    const int visibleHeight = viewport()->height() - GetFixedRowHeight();
    const int visibleWidth = viewport()->width() - GetFixedColumnWidth();
    verticalScrollBar()->setRange(0,
                                  vertical ? int(std::max<long long>(0, rows - visibleHeight)) : 0);
    verticalScrollBar()->setPageStep(vertical ? std::max(1, visibleHeight) : 0);
    horizontalScrollBar()->setRange(
        0, needHorizontal ? int(std::max<long long>(0, cols - visibleWidth)) : 0);
    horizontalScrollBar()->setPageStep(needHorizontal ? std::max(1, visibleWidth) : 0);
    m_topLeftCache = {};
}

void CGridCtrl::OnScrollAction(Qt::Orientation orientation, int action) {
    QScrollBar *bar = orientation == Qt::Vertical ? verticalScrollBar() : horizontalScrollBar();
    const CGridAxisSizes &sizes = orientation == Qt::Vertical ? m_rowHeights : m_colWidths;
    const int fixed = orientation == Qt::Vertical ? m_fixedRows : m_fixedCols;
    const CCellID topLeft = GetTopLeftNonFixedCell();
    const int first = orientation == Qt::Vertical ? topLeft.row : topLeft.col;
    if (first < 0)
        return;
    if (action == QAbstractSlider::SliderSingleStepAdd) {
        bar->setSliderPosition(std::min(bar->maximum(), bar->value() + sizes.Get(first)));
    } else if (action == QAbstractSlider::SliderSingleStepSub) {
        int previous = first - 1;
        while (previous >= fixed && sizes.Get(previous) == 0)
            --previous;
        const int step = previous >= fixed ? sizes.Get(previous) : bar->value();
        bar->setSliderPosition(std::max(0, bar->value() - step));
    }
}

void CGridCtrl::OnScrolled() {
    EndEditing();
    if (m_titleTip)
        m_titleTip->Hide();
    const CCellID before = m_topLeftCache;
    m_topLeftCache = {};
    if (GetTopLeftNonFixedCell() != before)
        Refresh();
}

void CGridCtrl::wheelEvent(QWheelEvent *event) {
    const int notches = event->angleDelta().y() / 120;
    if (notches == 0)
        return;
    const int lines = QApplication::wheelScrollLines();
    const bool up = notches > 0;
    for (int i = 0; i < std::abs(notches); ++i) {
        if (lines < 0) {
            verticalScrollBar()->triggerAction(up ? QAbstractSlider::SliderPageStepSub
                                                  : QAbstractSlider::SliderPageStepAdd);
            continue;
        }
        for (int line = 0; line < lines; ++line)
            verticalScrollBar()->triggerAction(up ? QAbstractSlider::SliderSingleStepSub
                                                  : QAbstractSlider::SliderSingleStepAdd);
    }
    event->accept();
}

void CGridCtrl::Refresh() {
    if (m_allowDraw)
        viewport()->update();
}

bool CGridCtrl::RedrawCell(int row, int col) {
    if (!IsCellVisible(row, col))
        return false;
    InvalidateCellRect(row, col);
    return true;
}

bool CGridCtrl::RedrawColumn(int col) {
    if (col < 0 || col >= m_cols)
        return false;
    const CCellRange visible = GetVisibleNonFixedCellRange();
    for (int row = 0; row < m_fixedRows; ++row)
        RedrawCell(row, col);
    for (int row = visible.minRow; row <= visible.maxRow; ++row)
        RedrawCell(row, col);
    return true;
}

void CGridCtrl::InvalidateCellRect(int row, int col) {
    QRect rect;
    if (m_allowDraw && GetCellRect(row, col, rect))
        viewport()->update(rect.adjusted(0, 0, 1, 1));
}

// ----------------------------------------------------------------- drawing

void CGridCtrl::paintEvent(QPaintEvent *event) {
    // Qt's backing store already buffers the window, so double buffering
    // needs nothing more here.
    QPainter painter(viewport());
    OnDraw(painter, event->rect());
}

void CGridCtrl::OnDraw(QPainter &painter, QRect clip) {
    if (!m_allowDraw || clip.isEmpty())
        return;
    const int fixedWidth = GetFixedColumnWidth();
    const int fixedHeight = GetFixedRowHeight();
    QRect visibleRect;
    const CCellRange visible = GetVisibleNonFixedCellRange(&visibleRect);
    const QRect client = viewport()->rect();

    painter.fillRect(client, GridQColor(m_gridBackColour));
    painter.fillRect(QRect(0, 0, fixedWidth, fixedHeight),
                     GridQColor(GetDefaultCell(true, true)->GetBackClr()));
    painter.fillRect(QRect(fixedWidth, 0, visibleRect.width(), fixedHeight),
                     GridQColor(GetDefaultCell(true, false)->GetBackClr()));
    painter.fillRect(QRect(0, fixedHeight, fixedWidth, visibleRect.height()),
                     GridQColor(GetDefaultCell(false, true)->GetBackClr()));
    painter.fillRect(visibleRect, GridQColor(GetDefaultCell(false, false)->GetBackClr()));

    if (m_virtualMode) {
        CGridItem hint;
        hint.range = visible;
        SendNotify(gridnotify::CacheHint, visible.minRow, visible.minCol, &hint);
    }
    auto drawRange = [&](int row0, int row1, int col0, int col1, bool paintBackground) {
        for (int row = row0; row <= row1; ++row) {
            if (m_rowHeights.Get(row) == 0)
                continue;
            for (int col = col0; col <= col1; ++col) {
                if (m_colWidths.Get(col) == 0)
                    continue;
                QRect rect;
                if (!GetCellRect(row, col, rect) || !rect.intersects(clip))
                    continue;
                if (CGridCellBase *cell = GetCell(row, col))
                    cell->Draw(&painter, row, col, rect.adjusted(0, 0, -1, -1), paintBackground);
            }
        }
    };
    if (m_rows > 0 && m_cols > 0) {
        drawRange(0, m_fixedRows - 1, 0, m_fixedCols - 1, false);
        drawRange(visible.minRow, visible.maxRow, 0, m_fixedCols - 1, false);
        drawRange(0, m_fixedRows - 1, visible.minCol, visible.maxCol, false);
        drawRange(visible.minRow, visible.maxRow, visible.minCol, visible.maxCol, true);
    }
    painter.setPen(QPen(GridQColor(m_gridLineColour), 1));
    if ((m_gridLines & 2) && visible.IsValid()) {
        for (int col = visible.minCol; col <= visible.maxCol; ++col) {
            if (m_colWidths.Get(col) == 0)
                continue;
            const int x = fixedWidth +
                          int(m_colWidths.Offset(col + 1) - m_colWidths.Offset(visible.minCol)) - 1;
            painter.drawLine(x, fixedHeight, x, visibleRect.bottom());
        }
    }
    if ((m_gridLines & 1) && visible.IsValid()) {
        for (int row = visible.minRow; row <= visible.maxRow; ++row) {
            if (m_rowHeights.Get(row) == 0)
                continue;
            const int y = fixedHeight +
                          int(m_rowHeights.Offset(row + 1) - m_rowHeights.Offset(visible.minRow)) -
                          1;
            painter.drawLine(fixedWidth, y, visibleRect.right(), y);
        }
    }
    if (m_virtualMode) {
        CGridItem hint;
        SendNotify(gridnotify::CacheHint, -1, -1, &hint);
    }
    if (m_fillRange.IsValid()) {
        QRect first;
        QRect last;
        if (!GetCellRect(m_fillRange.minRow, m_fillRange.minCol, first))
            first = QRect(fixedWidth, fixedHeight, 1, 1);
        if (GetCellRect(m_fillRange.maxRow, m_fillRange.maxCol, last)) {
            painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(QRect(first.topLeft(), last.bottomRight()).adjusted(0, 0, -1, -1));
        }
    }
    if (m_sizingLine >= 0) {
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        if (m_mouseMode == MOUSE_SIZING_COL)
            painter.fillRect(QRect(m_sizingLine, 0, 2, client.height()), Qt::white);
        else if (m_mouseMode == MOUSE_SIZING_ROW)
            painter.fillRect(QRect(0, m_sizingLine, client.width(), 2), Qt::white);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    if (!isEnabled())
        painter.fillRect(client, QBrush(palette().color(QPalette::Button), Qt::Dense4Pattern));
}

void CGridCtrl::resizeEvent(QResizeEvent *event) {
    if (m_resizing)
        return;
    m_resizing = true;
    EndEditing();
    QAbstractScrollArea::resizeEvent(event);
    m_resizing = false;
    ResetScrollBars();
}

void CGridCtrl::changeEvent(QEvent *event) {
    if (event->type() == QEvent::FontChange) {
        for (auto &cell : m_defaultCells) {
            const QFont gridFont = font();
            cell->SetFont(&gridFont);
        }
        Refresh();
    } else if (event->type() == QEvent::PaletteChange) {
        const QColor oldText = m_windowText, oldWindow = m_window, oldShadow = m_shadow;
        ReadSystemColours();
        for (auto &cell : m_defaultCells) {
            if (cell->GetTextClr() == GridColourOf(oldText))
                cell->SetTextClr(GridColourOf(m_windowText));
            if (cell->GetBackClr() == GridColourOf(oldWindow))
                cell->SetBackClr(GridColourOf(m_window));
        }
        if (m_gridBackColour == GridColourOf(oldShadow))
            m_gridBackColour = GridColourOf(m_shadow);
    }
    QAbstractScrollArea::changeEvent(event);
}

long CGridCtrl::SendNotify(int code, int row, int col, CGridItem *item) {
    for (QWidget *window = parentWidget(); window; window = window->parentWidget())
        if (auto *target = dynamic_cast<CGridNotifyTarget *>(window))
            return target->OnGridNotify(mfc::GetDlgCtrlID(this), code, row, col, item);
    return 0;
}

} // namespace zyl
