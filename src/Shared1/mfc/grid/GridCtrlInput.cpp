// The grid's focus cell and selection, and what the mouse and the keyboard
// do with them, including the fill handle.

#include "Shared1/mfc/grid/GridCtrl.h"

#include "Shared1/mfc/grid/GridFillSeries.h"
#include "Shared1/mfc/grid/TitleTip.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

namespace zyl {

namespace {

constexpr int GRID_AUTOSCROLL_TIMER_ID = 513;

} // namespace

// --------------------------------------------------------------- selection

void CGridCtrl::SetCellSelected(int row, int col, bool selected) {
    if (m_virtualMode) {
        if (selected)
            m_selectedCells.try_emplace(SelectionKey(row, col), row, col);
        else
            m_selectedCells.erase(SelectionKey(row, col));
        InvalidateCellRect(row, col);
        return;
    }
    CGridCellBase *cell = StoredCell(row, col);
    if (!cell)
        return;
    const unsigned state = cell->GetState();
    if (bool(state & GVIS_SELECTED) == selected)
        return;
    SetItemState(row, col, selected ? state | GVIS_SELECTED : state & ~GVIS_SELECTED);
    InvalidateCellRect(row, col);
}

void CGridCtrl::DeselectAll() {
    const SelectionMap selected = m_selectedCells;
    for (const auto &[key, id] : selected)
        if (CGridCellBase *cell = StoredCell(id.row, id.col))
            cell->SetState(cell->GetState() & ~GVIS_SELECTED);
    m_selectedCells.clear();
}

void CGridCtrl::ResetSelectedRange() {
    m_previousSelection.clear();
    DeselectAll();
    if (CGridCellBase *cell = StoredCell(m_focusCell.row, m_focusCell.col))
        cell->SetState(cell->GetState() & ~GVIS_FOCUSED);
    m_focusCell = {};
    Refresh();
}

void CGridCtrl::EnableSelection(bool enable) {
    ResetSelectedRange();
    m_enableSelection = enable;
}

void CGridCtrl::SetSelectedRange(int minRow, int minCol, int maxRow, int maxCol, bool,
                                 bool select) {
    if (!m_enableSelection)
        return;
    if (minRow >= 0 && minRow < m_fixedRows)
        minRow = m_fixedRows;
    if (minCol >= 0 && minCol < m_fixedCols)
        minCol = m_fixedCols;
    const CCellRange range(minRow, minCol, maxRow, maxCol);
    const bool valid = range.IsValid() && maxRow < m_rows && maxCol < m_cols;
    if (select) {
        const SelectionMap selected = m_selectedCells;
        for (const auto &[key, id] : selected) {
            if (!IsValid(id.row, id.col)) {
                m_selectedCells.erase(key);
                continue;
            }
            SetCellSelected(id.row, id.col, false);
        }
        if (!(m_singleRowSelection && m_listMode) && valid)
            for (const auto &[key, id] : m_previousSelection)
                if (IsValid(id.row, id.col))
                    SetCellSelected(id.row, id.col, true);
    }
    if (!valid)
        return;
    for (int row = minRow; row <= maxRow; ++row)
        for (int col = minCol; col <= maxCol; ++col)
            SetCellSelected(row, col, select);
}

bool CGridCtrl::IsCellSelected(int row, int col) const {
    if (!m_enableSelection)
        return false;
    if (m_virtualMode)
        return m_selectedCells.count(SelectionKey(row, col)) != 0;
    const CGridCellBase *cell = StoredCell(row, col);
    return cell && cell->IsSelected();
}

bool CGridCtrl::IsCellEditable(int row, int col) const {
    const CGridCellBase *cell = StoredCell(row, col);
    return m_editable && cell && !cell->IsDisabled() && !cell->IsReadOnly();
}

CCellRange CGridCtrl::GetSelectedCellRange() const {
    CCellRange range(m_rows, m_cols, -1, -1);
    for (const auto &[key, cell] : m_selectedCells) {
        range.minRow = std::min(range.minRow, cell.row);
        range.minCol = std::min(range.minCol, cell.col);
        range.maxRow = std::max(range.maxRow, cell.row);
        range.maxCol = std::max(range.maxCol, cell.col);
    }
    return range;
}

bool CGridCtrl::IsSelectionComplete() const {
    const CCellRange range = GetSelectedCellRange();
    if (!range.IsValid())
        return false;
    const long long cells =
        (long long)(range.maxRow - range.minRow + 1) * (range.maxCol - range.minCol + 1);
    // Every entry lies inside its own bounding range, so equal counts mean
    // every cell of it is there.
    return cells == (long long)m_selectedCells.size();
}

bool CGridCtrl::IsFillHandleCell(int row, int col) const {
    if (m_focusCell != CCellID(row, col) || !IsSelectionComplete())
        return false;
    const CCellRange range = GetSelectedCellRange();
    return range.maxRow == row && range.maxCol == col;
}

void CGridCtrl::SelectAllCells() {
    if (m_enableSelection)
        SetSelectedRange(m_fixedRows, m_fixedCols, m_rows - 1, m_cols - 1);
}

void CGridCtrl::SelectColumns(CCellID cell) {
    if (!m_enableSelection || cell.col < m_fixedCols || cell.col >= m_cols || cell.row < 0 ||
        cell.row >= m_rows)
        return;
    if (m_singleColSelection)
        SetSelectedRange(m_fixedRows, cell.col, m_rows - 1, cell.col);
    else
        SetSelectedRange(m_fixedRows, std::min(m_selectionStartCell.col, cell.col), m_rows - 1,
                         std::max(m_selectionStartCell.col, cell.col));
}

void CGridCtrl::SelectRows(CCellID cell, bool repaintNow, bool select) {
    if (!m_enableSelection || cell.row < m_fixedRows || cell.row >= m_rows || cell.col < 0 ||
        cell.col >= m_cols)
        return;
    if (m_singleRowSelection && m_listMode)
        SetSelectedRange(cell.row, m_fixedCols, cell.row, m_cols - 1, repaintNow, select);
    else
        SetSelectedRange(std::min(m_selectionStartCell.row, cell.row), m_fixedCols,
                         std::max(m_selectionStartCell.row, cell.row), m_cols - 1, repaintNow,
                         select);
}

void CGridCtrl::SelectCells(CCellID cell, bool repaintNow, bool select) {
    if (!m_enableSelection || !IsValid(cell.row, cell.col) || cell.row < m_fixedRows ||
        cell.col < m_fixedCols)
        return;
    const CCellID start = m_selectionStartCell.IsValid() ? m_selectionStartCell : cell;
    SetSelectedRange(std::min(start.row, cell.row), std::min(start.col, cell.col),
                     std::max(start.row, cell.row), std::max(start.col, cell.col), repaintNow,
                     select);
}

void CGridCtrl::OnSelecting(CCellID cell) {
    switch (m_mouseMode) {
    case MOUSE_SELECT_ALL:
        SelectAllCells();
        break;
    case MOUSE_SELECT_COL:
        SelectColumns(cell);
        break;
    case MOUSE_SELECT_ROW:
        SelectRows(cell);
        break;
    case MOUSE_SELECT_CELLS:
        SelectCells(cell);
        break;
    default:
        break;
    }
}

int CGridCtrl::NextVisibleRow(int row, int step) const {
    for (row += step; row >= 0 && row < m_rows; row += step)
        if (m_rowHeights.Get(row) > 0)
            return row;
    return -1;
}

int CGridCtrl::NextVisibleColumn(int col, int step) const {
    for (col += step; col >= 0 && col < m_cols; col += step)
        if (m_colWidths.Get(col) > 0)
            return col;
    return -1;
}

CCellID CGridCtrl::RaisedIntoNonFixed(CCellID cell) const {
    if (cell.row != -1 && cell.row < m_fixedRows)
        cell.row = m_fixedRows;
    if (cell.col != -1 && cell.col < m_fixedCols)
        cell.col = m_fixedCols;
    return cell;
}

void CGridCtrl::RedrawFocusHeadings(CCellID cell, CCellID other) {
    if (!m_trackFocusCell || !cell.IsValid())
        return;
    if (cell.col != other.col)
        for (int row = 0; row < m_fixedRows; ++row)
            InvalidateCellRect(row, cell.col);
    if (cell.row != other.row)
        for (int col = 0; col < m_fixedCols; ++col)
            InvalidateCellRect(cell.row, col);
}

CCellID CGridCtrl::SetFocusCell(int row, int col) {
    const CCellID previous = m_focusCell;
    CCellID cell = RaisedIntoNonFixed(CCellID(row, col));
    if (cell == previous)
        return previous;
    EndEditing();
    if (IsValid(cell.row, cell.col)) {
        if (m_colWidths.Get(cell.col) == 0)
            cell.col = NextVisibleColumn(cell.col, 1);
        if (m_rowHeights.Get(cell.row) == 0)
            cell.row = NextVisibleRow(cell.row, 1);
    }
    if (!IsValid(cell.row, cell.col))
        cell = {};
    if (CGridCellBase *old = StoredCell(previous.row, previous.col))
        old->SetState(old->GetState() & ~GVIS_FOCUSED);
    InvalidateCellRect(previous.row, previous.col);
    RedrawFocusHeadings(previous, cell);
    m_focusCell = cell;
    if (CGridCellBase *focus = StoredCell(cell.row, cell.col))
        focus->SetState(focus->GetState() | GVIS_FOCUSED);
    InvalidateCellRect(cell.row, cell.col);
    RedrawFocusHeadings(cell, previous);
    return previous;
}

// --------------------------------------------------------------- fill handle

bool CGridCtrl::IsOnFillHandle(QPoint point, CCellID cell) {
    QRect rect;
    if (!GetCellRect(cell.row, cell.col, rect))
        return false;
    rect.adjust(0, 0, -1, -1);
    if (CGridCellBase *target = GetCell(cell.row, cell.col))
        target->GetTextRect(rect);
    const int right = rect.right() + 1;
    const int bottom = rect.bottom() + 1;
    return point.x() > right - 6 && point.x() < right + 2 && point.y() > bottom - 6 &&
           point.y() < bottom + 2;
}

void CGridCtrl::UpdateFillRange(QPoint point) {
    const CCellRange selection = GetSelectedCellRange();
    const CCellID under = GetCellFromPt(point, false);
    if (!selection.IsValid() || !under.IsValid())
        return;
    CCellRange range(std::min(selection.minRow, under.row), std::min(selection.minCol, under.col),
                     std::max(selection.maxRow, under.row), std::max(selection.maxCol, under.col));
    QRect last;
    GetCellRect(selection.maxRow, selection.maxCol, last);
    const int across = std::abs(point.x() - last.right());
    const int down = std::abs(point.y() - last.bottom());
    if (across > down) {
        range.minRow = selection.minRow;
        range.maxRow = selection.maxRow;
    } else {
        range.minCol = selection.minCol;
        range.maxCol = selection.maxCol;
    }
    if (range != m_fillRange) {
        m_fillRange = range;
        Refresh();
    }
}

void CGridCtrl::FillByHandle(CCellID release) {
    const CCellID clicked = m_leftClickCell;
    const CCellRange source = GetSelectedCellRange();
    if (!source.IsValid())
        return;
    const bool vertical = std::abs(release.col - clicked.col) < std::abs(release.row - clicked.row);
    // The filled lines run from the source's edge on the release's side.
    const int from = vertical ? (release.row > clicked.row ? source.maxRow : source.minRow)
                              : (release.col > clicked.col ? source.maxCol : source.minCol);
    const int to = vertical ? release.row : release.col;
    const int step = to > from ? 1 : -1;
    const int sourceFirst = step > 0 ? (vertical ? source.minRow : source.minCol)
                                     : (vertical ? source.maxRow : source.maxCol);
    if (vertical)
        SetSelectedRange(std::min(source.minRow, to), source.minCol, std::max(source.maxRow, to),
                         source.maxCol);
    else
        SetSelectedRange(source.minRow, std::min(source.minCol, to), source.maxRow,
                         std::max(source.maxCol, to));
    if ((vertical && release.row == clicked.row) || (!vertical && release.col == clicked.col))
        return;
    if ((step > 0 && to <= from) || (step < 0 && to >= from))
        return;
    const int acrossFirst = vertical ? source.minCol : source.minRow;
    const int acrossLast = vertical ? source.maxCol : source.maxRow;
    auto textAt = [&](int line, int across) {
        return vertical ? GetItemText(line, across) : GetItemText(across, line);
    };
    auto shown = [&](int line) {
        return vertical ? m_rowHeights.Get(line) > 0 : m_colWidths.Get(line) > 0;
    };
    auto previousShown = [&](int line) {
        return vertical ? NextVisibleRow(line, -step) : NextVisibleColumn(line, -step);
    };
    for (int line = from + step; line != to + step; line += step) {
        if (!shown(line))
            continue;
        for (int across = acrossFirst; across <= acrossLast; ++across) {
            const int row = vertical ? line : across;
            const int col = vertical ? across : line;
            if (!IsCellEditable(row, col) ||
                !(vertical ? m_colWidths.Get(col) > 0 : m_rowHeights.Get(row) > 0))
                continue;
            const int nearer = previousShown(line);
            if (nearer < 0)
                continue;
            const std::string nearText = textAt(nearer, across);
            std::string farText;
            if (nearer != sourceFirst) {
                const int farther = previousShown(nearer);
                if (farther >= 0)
                    farText = textAt(farther, across);
            }
            if (farText.empty())
                farText = nearText;
            ValidateAndModifyCellContents(row, col, NextSeriesValue(nearText, farText));
        }
    }
}

void CGridCtrl::FillDown(CCellID clicked) {
    const std::string text = GetItemText(clicked.row, clicked.col);
    for (int row = clicked.row + 1; row < m_rows; ++row)
        if (IsCellEditable(row, clicked.col) && m_rowHeights.Get(row) > 0 &&
            !GetItemText(row, clicked.col).empty())
            ValidateAndModifyCellContents(row, clicked.col, text);
    Refresh();
}

// ------------------------------------------------------------------- mouse

bool CGridCtrl::MouseOverColumnResizeArea(QPoint point) {
    if (point.y() >= GetFixedRowHeight())
        return false;
    const CCellID cell = GetCellFromPt(point);
    QRect rect;
    if (!cell.IsValid() || !GetCellRect(cell.row, cell.col, rect))
        return false;
    return (cell.col != 0 && point.x() - rect.left() <= m_resizeCaptureRange) ||
           rect.right() - point.x() <= m_resizeCaptureRange;
}

bool CGridCtrl::MouseOverRowResizeArea(QPoint point) {
    if (point.x() >= GetFixedColumnWidth())
        return false;
    const CCellID cell = GetCellFromPt(point);
    QRect rect;
    if (!cell.IsValid() || !GetCellRect(cell.row, cell.col, rect))
        return false;
    return (cell.row != 0 && point.y() - rect.top() <= m_resizeCaptureRange) ||
           rect.bottom() - point.y() <= m_resizeCaptureRange;
}

void CGridCtrl::mousePressEvent(QMouseEvent *event) {
    if (event->button() == Qt::RightButton) {
        m_rightButtonDown = true;
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint point = event->position().toPoint();
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    const bool control = event->modifiers() & Qt::ControlModifier;
    setFocus();
    m_leftButtonDown = true;
    m_leftClickPoint = point;
    m_leftClickCell = GetCellFromPt(point);
    if (!IsValid(m_leftClickCell.row, m_leftClickCell.col))
        return;
    if (shift) {
        if (!m_selectionStartCell.IsValid())
            m_selectionStartCell = m_focusCell;
    } else {
        m_selectionStartCell = m_leftClickCell;
    }
    EndEditing();
    bool handled = false;
    if (CGridCellBase *cell = GetCell(m_leftClickCell.row, m_leftClickCell.col)) {
        QRect rect;
        GetCellRect(m_leftClickCell.row, m_leftClickCell.col, rect);
        handled =
            cell->OnClickDown(point - rect.topLeft(), m_leftClickCell.row, m_leftClickCell.col);
    }
    if (handled)
        m_leftButtonDown = false;

    if (m_leftClickCell == m_focusCell) {
        if (handled) {
            m_mouseMode = MOUSE_NOTHING;
            SelectCells(m_leftClickCell);
        } else if (IsOnFillHandle(point, m_leftClickCell) && IsSelectionComplete() &&
                   IsCellEditable(m_leftClickCell.row, m_leftClickCell.col)) {
            m_mouseMode = MOUSE_DRAG_FILL;
            m_timerId = startTimer(m_timerInterval);
        } else if (IsCellEditable(m_leftClickCell.row, m_leftClickCell.col)) {
            m_mouseMode = MOUSE_PREPARE_EDIT;
        }
        return;
    }
    if (IsCellSelected(m_leftClickCell.row, m_leftClickCell.col)) {
        if (control) {
            SetFocusCell(m_leftClickCell);
            if (m_listMode)
                SelectRows(m_leftClickCell, false, false);
            else
                SelectCells(m_leftClickCell, false, false);
            return;
        }
        if (m_allowDragAndDrop)
            m_mouseMode = MOUSE_PREPARE_DRAG;
    } else if (m_mouseMode != MOUSE_OVER_COL_DIVIDE && m_mouseMode != MOUSE_OVER_ROW_DIVIDE) {
        SetFocusCell(-1, -1);
        SetFocusCell(RaisedIntoNonFixed(m_leftClickCell));
    }

    if (handled) {
        m_mouseMode = MOUSE_NOTHING;
    } else if (m_mouseMode == MOUSE_NOTHING) {
        if (m_allowColumnResize && MouseOverColumnResizeArea(point)) {
            viewport()->setCursor(Qt::SizeHorCursor);
            m_mouseMode = MOUSE_OVER_COL_DIVIDE;
        } else if (m_allowRowResize && MouseOverRowResizeArea(point)) {
            viewport()->setCursor(Qt::SizeVerCursor);
            m_mouseMode = MOUSE_OVER_ROW_DIVIDE;
        }
    }

    if (m_mouseMode == MOUSE_OVER_COL_DIVIDE) {
        m_mouseMode = MOUSE_SIZING_COL;
        int col = m_leftClickCell.col;
        QRect rect;
        GetCellRect(m_leftClickCell.row, col, rect);
        QRect visible;
        GetVisibleNonFixedCellRange(&visible);
        if (m_colWidths.Get(m_cols - 1) < m_resizeCaptureRange &&
            std::abs(point.x() - visible.right()) <= m_resizeCaptureRange) {
            col = m_cols - 1;
        } else if (point.x() - rect.left() <= m_resizeCaptureRange && col > 0) {
            --col;
            while (!m_unhideColumnsByDragging && col > 0 && m_colWidths.Get(col) == 0)
                --col;
        }
        m_sizedIndex = col;
        m_sizingLine = point.x();
        Refresh();
    } else if (m_mouseMode == MOUSE_OVER_ROW_DIVIDE) {
        m_mouseMode = MOUSE_SIZING_ROW;
        int row = m_leftClickCell.row;
        QRect rect;
        GetCellRect(row, m_leftClickCell.col, rect);
        if (point.y() - rect.top() <= m_resizeCaptureRange && row > 0) {
            --row;
            while (!m_unhideRowsByDragging && row > 0 && m_rowHeights.Get(row) == 0)
                --row;
        }
        m_sizedIndex = row;
        m_sizingLine = point.y();
        Refresh();
    } else if (m_mouseMode != MOUSE_PREPARE_DRAG) {
        SendNotify(gridnotify::SelectionChanging, m_leftClickCell.row, m_leftClickCell.col);
        m_previousSelection.clear();
        if (control)
            m_previousSelection = m_selectedCells;
        if (m_leftClickCell.row < m_fixedRows) {
            OnFixedRowClick(m_leftClickCell);
        } else if (m_leftClickCell.col < m_fixedCols) {
            OnFixedColumnClick(m_leftClickCell);
        } else if (!handled) {
            m_mouseMode = m_listMode ? MOUSE_SELECT_ROW : MOUSE_SELECT_CELLS;
            OnSelecting(m_leftClickCell);
            m_timerId = startTimer(m_timerInterval);
        }
    }
    m_lastMousePoint = point;
}

void CGridCtrl::mouseMoveEvent(QMouseEvent *event) {
    const QPoint point = event->position().toPoint();
    if (!viewport()->rect().contains(point) && m_mouseMode != MOUSE_DRAGGING)
        return;
    if (m_enableSelection && m_mouseMode == MOUSE_DRAG_FILL)
        UpdateFillRange(point);

    if (m_leftButtonDown && m_mouseMode != MOUSE_NOTHING && m_leftClickCell.IsValid()) {
        switch (m_mouseMode) {
        case MOUSE_SELECT_ALL:
        case MOUSE_SELECT_COL:
        case MOUSE_SELECT_ROW:
        case MOUSE_SELECT_CELLS: {
            const CCellID cell = GetCellFromPt(point);
            if (IsValid(cell.row, cell.col) && cell != m_focusCell) {
                OnSelecting(cell);
                if ((cell.row >= m_fixedRows && cell.col >= m_fixedCols) ||
                    m_mouseMode == MOUSE_SELECT_COL || m_mouseMode == MOUSE_SELECT_ROW)
                    SetFocusCell(cell);
            }
            break;
        }
        case MOUSE_SIZING_ROW:
        case MOUSE_SIZING_COL:
            m_sizingLine = m_mouseMode == MOUSE_SIZING_ROW ? point.y() : point.x();
            Refresh();
            break;
        case MOUSE_PREPARE_EDIT:
        case MOUSE_PREPARE_DRAG:
            m_mouseMode = MOUSE_PREPARE_DRAG;
            OnBeginDrag();
            break;
        default:
            break;
        }
    } else if (m_allowColumnResize && MouseOverColumnResizeArea(point)) {
        viewport()->setCursor(Qt::SizeHorCursor);
        m_mouseMode = MOUSE_OVER_COL_DIVIDE;
    } else if (m_allowRowResize && MouseOverRowResizeArea(point)) {
        viewport()->setCursor(Qt::SizeVerCursor);
        m_mouseMode = MOUSE_OVER_ROW_DIVIDE;
    } else if (m_mouseMode != MOUSE_NOTHING && !m_leftButtonDown) {
        viewport()->setCursor(Qt::ArrowCursor);
        m_mouseMode = MOUSE_NOTHING;
    }

    if (m_mouseMode == MOUSE_NOTHING && (!m_virtualMode || m_titleTips)) {
        const CCellID under = GetCellFromPt(point);
        if (CGridCellBase *cell = GetCell(under.row, under.col)) {
            cell->OnMouseOver();
            QRect rect;
            if (m_titleTips && !m_rightButtonDown && !cell->IsEditing() &&
                !cell->GetTipText().empty() && GetCellRect(under.row, under.col, rect)) {
                const QRect textRect = cell->GetTipTextRect(rect.adjusted(0, 0, -1, -1));
                const QFont font = cell->GetFont();
                m_titleTip->Show(textRect, cell->GetTipText(), rect, &font, m_titleTipTextColour,
                                 m_titleTipBackColour);
            }
        }
    }
    m_lastMousePoint = point;
}

void CGridCtrl::mouseReleaseEvent(QMouseEvent *event) {
    const QPoint point = event->position().toPoint();
    // A cell's in-place button took the mouse at the press: the release is its.
    if (QWidget *grabber = QWidget::mouseGrabber();
        grabber && grabber != viewport() && viewport()->isAncestorOf(grabber)) {
        const QPointF local = grabber->mapFrom(viewport(), event->position());
        QMouseEvent forwarded(event->type(), local, event->globalPosition(), event->button(),
                              event->buttons(), event->modifiers());
        QApplication::sendEvent(grabber, &forwarded);
        return;
    }
    if (event->button() == Qt::RightButton) {
        m_rightButtonDown = false;
        EndEditing();
        const CCellID cell = GetCellFromPt(point);
        if (!IsValid(cell.row, cell.col)) {
            OnRightClick(-1, -1, point);
            SendNotify(gridnotify::RightClick, -1, -1);
            return;
        }
        SetFocusCell(-1, -1);
        SetFocusCell(RaisedIntoNonFixed(cell));
        QRect rect;
        GetCellRect(cell.row, cell.col, rect);
        if (CGridCellBase *target = GetCell(cell.row, cell.col))
            target->OnRClick(point - rect.topLeft());
        OnRightClick(cell.row, cell.col, point);
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    if (m_fillRange.IsValid()) {
        m_fillRange = {};
        Refresh();
    }
    m_leftButtonDown = false;
    if (m_timerId) {
        killTimer(m_timerId);
        m_timerId = 0;
    }
    auto clickFocusCell = [&] {
        QRect rect;
        if (CGridCellBase *focus = GetCell(m_focusCell.row, m_focusCell.col);
            focus && GetCellRect(m_focusCell.row, m_focusCell.col, rect))
            focus->OnClick(point - rect.topLeft());
    };
    switch (m_mouseMode) {
    case MOUSE_DRAG_FILL: {
        const CCellID release = GetCellFromPt(point, false);
        if (IsValid(release.row, release.col) && m_leftClickCell.IsValid()) {
            FillByHandle(release);
            const CCellRange selection = GetSelectedCellRange();
            if (selection.IsValid())
                SetFocusCell(selection.maxRow, selection.maxCol);
        }
        break;
    }
    case MOUSE_PREPARE_EDIT: {
        QRect rect;
        GetCellRect(m_focusCell.row, m_focusCell.col, rect);
        OnEditCell(m_focusCell.row, m_focusCell.col, point - rect.topLeft(), GRID_EDIT_BY_MOUSE);
        break;
    }
    case MOUSE_PREPARE_DRAG:
        clickFocusCell();
        SendNotify(gridnotify::Click, m_leftClickCell.row, m_leftClickCell.col);
        SendNotify(gridnotify::SelectionChanging, m_leftClickCell.row, m_leftClickCell.col);
        ResetSelectedRange();
        SendNotify(gridnotify::SelectionChanged, m_focusCell.row, m_focusCell.col);
        break;
    case MOUSE_SIZING_COL:
    case MOUSE_SIZING_ROW: {
        const bool columns = m_mouseMode == MOUSE_SIZING_COL;
        m_sizingLine = -1;
        if (point != m_leftClickPoint && !point.isNull()) {
            QRect rect;
            if (columns &&
                GetCellRect(m_leftClickCell.row < 0 ? 0 : m_leftClickCell.row, m_sizedIndex, rect))
                SetColumnWidth(m_sizedIndex,
                               std::max(m_allowColumnHide ? 0 : 1, point.x() - rect.left()));
            else if (!columns &&
                     GetCellRect(m_sizedIndex, m_leftClickCell.col < 0 ? 0 : m_leftClickCell.col,
                                 rect)) {
                const int height = point.y() - rect.top();
                if (height >= 0)
                    SetRowHeight(m_sizedIndex, std::max(m_allowRowHide ? 0 : 1, height));
            }
            ResetScrollBars();
        }
        Refresh();
        break;
    }
    default:
        SendNotify(gridnotify::SelectionChanged, m_focusCell.row, m_focusCell.col);
        clickFocusCell();
        SendNotify(gridnotify::Click, m_leftClickCell.row, m_leftClickCell.col);
        break;
    }
    m_mouseMode = MOUSE_NOTHING;
    viewport()->setCursor(Qt::ArrowCursor);
    if (m_leftClickCell.IsValid())
        QMetaObject::invokeMethod(
            this, [this] { SendNotify(gridnotify::ClickCommand, -1, -1); }, Qt::QueuedConnection);
}

void CGridCtrl::mouseDoubleClickEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint point = event->position().toPoint();
    const CCellID cell = GetCellFromPt(point);
    // Qt presses the button again before a double click; what that press
    // started is taken back, so the double click sees the mode the first
    // click left.
    if (m_timerId) {
        killTimer(m_timerId);
        m_timerId = 0;
    }
    if (m_mouseMode == MOUSE_SIZING_COL)
        m_mouseMode = MOUSE_OVER_COL_DIVIDE;
    else if (m_mouseMode == MOUSE_SIZING_ROW)
        m_mouseMode = MOUSE_OVER_ROW_DIVIDE;
    else if (m_mouseMode != MOUSE_OVER_COL_DIVIDE && m_mouseMode != MOUSE_OVER_ROW_DIVIDE)
        m_mouseMode = MOUSE_NOTHING;
    m_sizingLine = -1;
    if (m_mouseMode == MOUSE_OVER_COL_DIVIDE || m_mouseMode == MOUSE_OVER_ROW_DIVIDE) {
        QRect rect;
        if (IsValid(cell.row, cell.col) && GetCellRect(cell.row, cell.col, rect)) {
            if (m_mouseMode == MOUSE_OVER_COL_DIVIDE) {
                int col = cell.col;
                if (point.x() - rect.left() <= m_resizeCaptureRange && col > 0)
                    col = std::max(0, NextVisibleColumn(col, -1));
                AutoSizeColumn(col, m_autoSizeStyle, true);
            } else {
                int row = cell.row;
                if (point.y() - rect.top() <= m_resizeCaptureRange && row > 0)
                    row = std::max(0, NextVisibleRow(row, -1));
                AutoSizeRow(row, true);
            }
            Refresh();
        }
    } else if (m_mouseMode == MOUSE_NOTHING && IsValid(cell.row, cell.col)) {
        if (cell.row >= m_fixedRows && cell.col >= m_fixedCols && m_leftClickCell.IsValid()) {
            if (m_leftClickCell == m_focusCell && IsOnFillHandle(point, m_leftClickCell) &&
                IsCellEditable(m_leftClickCell.row, m_leftClickCell.col)) {
                FillDown(m_leftClickCell);
            } else {
                OnEditCell(cell.row, cell.col, point, GRID_EDIT_BY_MOUSE);
            }
        } else if (m_listMode && cell.row >= m_fixedRows && cell.col < m_fixedCols) {
            OnEditCell(cell.row, cell.col, point, GRID_EDIT_BY_MOUSE);
        }
    }
    if (m_mouseMode == MOUSE_NOTHING && IsValid(cell.row, cell.col)) {
        QRect rect;
        GetCellRect(cell.row, cell.col, rect);
        if (CGridCellBase *target = GetCell(cell.row, cell.col))
            target->OnDblClick(point - rect.topLeft(), cell.row, cell.col);
        SendNotify(gridnotify::DoubleClick, cell.row, cell.col);
    }
}

void CGridCtrl::timerEvent(QTimerEvent *event) {
    if (event->timerId() != m_timerId || !m_leftButtonDown) {
        QAbstractScrollArea::timerEvent(event);
        return;
    }
    const QRect client = viewport()->rect();
    QPoint point = viewport()->mapFromGlobal(QCursor::pos());
    auto press = [this](int key) {
        QKeyEvent keyEvent(QEvent::KeyPress, key, Qt::NoModifier);
        keyPressEvent(&keyEvent);
    };
    if (point.y() > client.bottom()) {
        press(Qt::Key_Down);
        point.setY(client.bottom());
    } else if (point.y() < GetFixedRowHeight()) {
        press(Qt::Key_Up);
        point.setY(GetFixedRowHeight() + 1);
    }
    if (point.x() > client.right()) {
        press(Qt::Key_Right);
        point.setX(client.right());
    } else if (point.x() < GetFixedColumnWidth()) {
        press(Qt::Key_Left);
        point.setX(GetFixedColumnWidth() + 1);
    }
    const CCellID cell = GetCellFromPt(point);
    if (IsValid(cell.row, cell.col))
        OnSelecting(cell);
}

// ---------------------------------------------------------------- keyboard

bool CGridCtrl::focusNextPrevChild(bool next) {
    // Tab moves between cells while the grid handles it.
    return m_handleTabKey ? false : QAbstractScrollArea::focusNextPrevChild(next);
}

void CGridCtrl::keyPressEvent(QKeyEvent *event) {
    if (!m_focusCell.IsValid()) {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    HandleNavigationKey(event);
}

void CGridCtrl::HandleNavigationKey(QKeyEvent *event) {
    const int key = event->key();
    const bool control = event->modifiers() & Qt::ControlModifier;
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    SendNotify(gridnotify::SelectionChanging, m_focusCell.row, m_focusCell.col);
    if (control) {
        if (key == Qt::Key_C || key == Qt::Key_Insert)
            OnEditCopy();
        else if (key == Qt::Key_A)
            OnEditSelectAll();
        else if (key == Qt::Key_V)
            OnEditPaste();
        else if (key == Qt::Key_X)
            OnEditCut();
    } else if (shift && key == Qt::Key_Insert) {
        OnEditPaste();
        return;
    }

    CCellID next = m_focusCell;
    bool wrapped = false;
    int scrollAction = -1;
    QScrollBar *scrollBar = verticalScrollBar();
    const int firstRow = m_fixedRows;
    const int firstCol = m_fixedCols;
    auto visibleAtOrAfter = [this](int row) {
        while (row < m_rows - 1 && m_rowHeights.Get(row) == 0)
            ++row;
        return row;
    };
    auto visibleAtOrBefore = [this](int row, int limit) {
        while (row > limit && m_rowHeights.Get(row) == 0)
            --row;
        return row;
    };
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Backtab:
    case Qt::Key_Tab:
    case Qt::Key_Right: {
        const bool isTab = key == Qt::Key_Tab || key == Qt::Key_Backtab;
        if (isTab && (!m_handleTabKey || control)) {
            QAbstractScrollArea::keyPressEvent(event);
            return;
        }
        const bool back =
            key == Qt::Key_Left || key == Qt::Key_Backtab || (key == Qt::Key_Tab && shift);
        const int col = NextVisibleColumn(next.col, back ? -1 : 1);
        if (col >= firstCol) {
            next.col = col;
            scrollAction =
                back ? QAbstractSlider::SliderSingleStepSub : QAbstractSlider::SliderSingleStepAdd;
            scrollBar = horizontalScrollBar();
        } else if (isTab) {
            const int row = NextVisibleRow(next.row, back ? -1 : 1);
            if (row >= firstRow) {
                next.row = row;
                next.col =
                    back ? NextVisibleColumn(m_cols, -1) : NextVisibleColumn(firstCol - 1, 1);
                wrapped = true;
            }
        }
        if (next.col < firstCol)
            next.col = m_focusCell.col;
        break;
    }
    case Qt::Key_Up:
    case Qt::Key_Down: {
        const int row = NextVisibleRow(next.row, key == Qt::Key_Up ? -1 : 1);
        if (row >= firstRow) {
            next.row = row;
            scrollAction = key == Qt::Key_Up ? QAbstractSlider::SliderSingleStepSub
                                             : QAbstractSlider::SliderSingleStepAdd;
        }
        break;
    }
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        const int topBefore = GetTopLeftNonFixedCell().row;
        verticalScrollBar()->triggerAction(key == Qt::Key_PageUp
                                               ? QAbstractSlider::SliderPageStepSub
                                               : QAbstractSlider::SliderPageStepAdd);
        const int topAfter = GetTopLeftNonFixedCell(true).row;
        if (topAfter == topBefore)
            next.row = key == Qt::Key_PageUp ? visibleAtOrAfter(firstRow)
                                             : visibleAtOrBefore(m_rows - 1, firstRow);
        else
            next.row = std::clamp(next.row + topAfter - topBefore, firstRow, m_rows - 1);
        break;
    }
    case Qt::Key_Home:
        horizontalScrollBar()->setValue(0);
        next.col = NextVisibleColumn(firstCol - 1, 1);
        if (control) {
            verticalScrollBar()->setValue(0);
            next.row = visibleAtOrAfter(firstRow);
        }
        break;
    case Qt::Key_End:
        horizontalScrollBar()->setValue(horizontalScrollBar()->maximum());
        next.col = m_cols - 1;
        while (next.col > firstCol + 1 && m_colWidths.Get(next.col) == 0)
            --next.col;
        if (control) {
            verticalScrollBar()->setValue(verticalScrollBar()->maximum());
            next.row = visibleAtOrBefore(m_rows - 1, firstRow + 1);
        }
        break;
    case Qt::Key_Delete: {
        const CCellRange range = GetSelectedCellRange();
        SendNotify(gridnotify::BeginBulkChange, 0, 0);
        if (range.IsValid())
            for (int row = range.minRow; row <= range.maxRow; ++row)
                for (int col = range.minCol; col <= range.maxCol; ++col)
                    if (IsCellSelected(row, col) && IsCellEditable(row, col))
                        ValidateAndModifyCellContents(row, col, std::string());
        SendNotify(gridnotify::EndBulkChange, 0, 0);
        Refresh();
        break;
    }
    case Qt::Key_F2:
        OnEditCell(m_focusCell.row, m_focusCell.col, QPoint(-1, -1), GRID_EDIT_BY_MOUSE);
        break;
    case Qt::Key_F5:
    case Qt::Key_F6:
        OnEditCell(m_focusCell.row, m_focusCell.col, QPoint(-1, -1), key);
        break;
    default: {
        const QString text = event->text();
        if (!control && m_mouseMode == MOUSE_NOTHING && key != Qt::Key_Escape) {
            // Backspace and Return are characters too: they start an edit.
            if (key == Qt::Key_Backspace || key == Qt::Key_Return || key == Qt::Key_Enter) {
                OnEditCell(m_focusCell.row, m_focusCell.col, QPoint(-1, -1), key);
                return;
            }
            if (!text.isEmpty() && text[0].isPrint()) {
                OnEditCell(m_focusCell.row, m_focusCell.col, QPoint(-1, -1),
                           int(text.toUcs4().value(0)));
                return;
            }
        }
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    }

    if (next != m_focusCell && IsValid(next.row, next.col)) {
        if (m_mouseMode == MOUSE_NOTHING) {
            m_previousSelection.clear();
            m_mouseMode = m_listMode ? MOUSE_SELECT_ROW : MOUSE_SELECT_CELLS;
            const bool isTab = key == Qt::Key_Tab || key == Qt::Key_Backtab;
            if (!shift || isTab)
                m_selectionStartCell = next;
            OnSelecting(next);
            m_mouseMode = MOUSE_NOTHING;
        }
        SetFocusCell(next);
        if (!IsCellVisible(next.row, next.col) || !IsCellWhollyVisible(next)) {
            if (wrapped) {
                verticalScrollBar()->triggerAction(key == Qt::Key_Tab && !shift
                                                       ? QAbstractSlider::SliderSingleStepAdd
                                                       : QAbstractSlider::SliderSingleStepSub);
                horizontalScrollBar()->setValue(
                    key == Qt::Key_Tab && !shift ? 0 : horizontalScrollBar()->maximum());
            } else if (scrollAction >= 0) {
                scrollBar->triggerAction(QAbstractSlider::SliderAction(scrollAction));
            }
            EnsureVisible(next.row, next.col);
        }
    }
    SendNotify(gridnotify::SelectionChanged, m_focusCell.row, m_focusCell.col);
}

} // namespace zyl
