// The grid's data-changing operations: editing with the parent's veto,
// the clipboard, drag and drop of cell text, and sorting.

#include "Shared1/mfc/grid/GridCtrl.h"

#include "Shared1/mfc/grid/InPlaceEdit.h"
#include "Shared1/mfc/grid/TitleTip.h"

#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QDragEnterEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QRegularExpression>
#include <cstring>

namespace zyl {

// ----------------------------------------------------------------- editing

void CGridCtrl::OnEditCell(int row, int col, QPoint point, int key) {
    m_titleTip->Hide();
    if (!IsValid(row, col) || !IsCellEditable(row, col))
        return;
    EnsureVisible(row, col);
    if (!IsCellVisible(row, col))
        return;
    if (SendNotify(gridnotify::BeginEdit, row, col) < 0)
        return;
    QRect rect;
    if (!GetCellRect(row, col, rect))
        return;
    m_editingCell = CCellID(row, col);
    GetCell(row, col)->Edit(row, col, rect.adjusted(0, 0, -1, -1), point, IN_PLACE_EDIT_ID, key);
}

void CGridCtrl::EndEditing() {
    for (const CCellID &id : {m_focusCell, m_editingCell})
        if (CGridCellBase *cell = StoredCell(id.row, id.col); cell && cell->IsEditing())
            cell->EndEdit();
}

void CGridCtrl::OnInPlaceEditEnded(int row, int col, const std::string &text, int lastKey) {
    m_editingCell = {};
    OnEndEditCell(row, col, text);
    switch (lastKey) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_End:
    case Qt::Key_Home:
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down: {
        QKeyEvent press(QEvent::KeyPress, lastKey, Qt::NoModifier);
        keyPressEvent(&press);
        OnEditCell(m_focusCell.row, m_focusCell.col, QPoint(-1, -1), lastKey);
        break;
    }
    default:
        break;
    }
}

void CGridCtrl::OnEndEditCell(int row, int col, const std::string &text) {
    CGridCellBase *cell = StoredCell(row, col);
    if (!cell)
        return;
    const std::string old = cell->GetText();
    if (text != old)
        CommitCellText(cell, row, col, text, old);
    cell->OnEndEdit();
    InvalidateCellRect(row, col);
}

bool CGridCtrl::ValidateEdit(int row, int col, const std::string &text) {
    CGridCellBase *cell = StoredCell(row, col);
    return !cell || cell->ValidateEdit(text);
}

bool CGridCtrl::ValidateAndModifyCellContents(int row, int col, const std::string &text) {
    CGridCellBase *cell = StoredCell(row, col);
    if (!cell || SendNotify(gridnotify::BeginEdit, row, col) < 0)
        return false;
    const std::string old = cell->GetText();
    return text == old || CommitCellText(cell, row, col, text, old);
}

bool CGridCtrl::CommitCellText(CGridCellBase *cell, int row, int col, const std::string &text,
                               const std::string &old) {
    cell->SetText(text);
    CGridItem item;
    item.row = row;
    item.col = col;
    item.mask = 5;
    item.text = text;
    if (!ValidateEdit(row, col, text) || SendNotify(gridnotify::EndEdit, row, col, &item) < 0) {
        cell->SetText(old);
        return false;
    }
    OnCellChanged(row, col);
    SetModified(true, row, col);
    return true;
}

// --------------------------------------------------------------- clipboard

QMimeData *CGridCtrl::CopyTextFromGrid() {
    const CCellRange range = GetSelectedCellRange();
    if (!range.IsValid())
        return nullptr;
    CGridItem hint;
    hint.range = range;
    if (m_virtualMode)
        SendNotify(gridnotify::CacheHint, range.minRow, range.minCol, &hint);
    std::string text;
    bool firstLine = true;
    for (int row = range.minRow; row <= range.maxRow; ++row) {
        if (m_rowHeights.Get(row) == 0)
            continue;
        if (!firstLine)
            text += "\r\n";
        firstLine = false;
        bool firstField = true;
        for (int col = range.minCol; col <= range.maxCol; ++col) {
            if (m_colWidths.Get(col) == 0)
                continue;
            if (!firstField)
                text += '\t';
            firstField = false;
            if (const CGridCellBase *cell = GetCell(row, col); cell && IsCellSelected(row, col))
                text += cell->GetCopyText();
        }
    }
    if (m_virtualMode) {
        hint.range = CCellRange();
        SendNotify(gridnotify::CacheHint, -1, -1, &hint);
    }
    auto *data = new QMimeData;
    data->setText(QString::fromStdString(text));
    return data;
}

void CGridCtrl::OnEditCopy() {
    if (QMimeData *data = CopyTextFromGrid())
        QApplication::clipboard()->setMimeData(data);
}

void CGridCtrl::OnEditCut() {
    if (!m_editable)
        return;
    if (QMimeData *data = CopyTextFromGrid()) {
        QApplication::clipboard()->setMimeData(data);
        CutSelectedText();
    }
}

void CGridCtrl::CutSelectedText() {
    if (!m_editable)
        return;
    const CCellRange range = GetSelectedCellRange();
    if (!range.IsValid())
        return;
    SendNotify(gridnotify::BeginBulkChange, 0, 0);
    // Read-only and disabled cells keep their text, as Delete leaves them.
    for (int row = range.minRow; row <= range.maxRow; ++row)
        for (int col = range.minCol; col <= range.maxCol; ++col)
            if (m_rowHeights.Get(row) > 0 && m_colWidths.Get(col) > 0 && IsCellEditable(row, col))
                ValidateAndModifyCellContents(row, col, std::string());
    SendNotify(gridnotify::EndBulkChange, 0, 0);
    Refresh();
}

void CGridCtrl::OnEditPaste() {
    if (!m_editable)
        return;
    const CCellRange range = GetSelectedCellRange();
    const CCellID start(range.minRow, range.minCol);
    CGridCellBase *cell = StoredCell(start.row, start.col);
    if (!cell)
        return;
    if (auto *editor = qobject_cast<QLineEdit *>(cell->GetEditWnd()); editor && cell->IsEditing()) {
        editor->paste();
        return;
    }
    SendNotify(gridnotify::BeginBulkChange, 0, 0);
    PasteTextToGrid(start, QApplication::clipboard()->mimeData());
    SendNotify(gridnotify::EndBulkChange, 0, 0);
}

void CGridCtrl::OnEditSelectAll() { SelectAllCells(); }

bool CGridCtrl::PasteTextToGrid(CCellID start, const QMimeData *data) {
    CGridCellBase *startCell = StoredCell(start.row, start.col);
    if (!startCell || !data || !data->hasText())
        return false;
    const auto *plain = dynamic_cast<const CGridCell *>(startCell);
    const QString separators = QString::fromStdString(plain ? plain->GetPasteDelimiters() : "\t");
    QString text = data->text();
    text.truncate(text.indexOf(QChar(0)) < 0 ? text.size() : text.indexOf(QChar(0)));
    QStringList lines = text.split('\n');
    if (text.endsWith('\n'))
        lines.removeLast();
    if (m_pasteAddsRows) {
        const int needed = start.row - m_fixedRows + int(lines.size());
        SetRowCount(m_fixedRows + std::max(m_rows - m_fixedRows, needed));
    }
    const QRegularExpression splitter("[" + QRegularExpression::escape(separators) + "]");
    int row = start.row;
    for (const QString &line : lines) {
        while (row < m_rows && m_rowHeights.Get(row) == 0)
            ++row;
        if (row >= m_rows)
            break;
        int col = start.col;
        for (const QString &field : line.split(splitter)) {
            while (col < m_cols && m_colWidths.Get(col) == 0)
                ++col;
            if (col >= m_cols)
                break;
            if (IsCellEditable(row, col)) {
                ValidateAndModifyCellContents(row, col, field.trimmed().toStdString());
                SetCellSelected(row, col, false);
            }
            ++col;
        }
        ++row;
    }
    Refresh();
    return true;
}

// ----------------------------------------------------------- drag and drop

void CGridCtrl::EnableDragAndDrop(bool allow) {
    m_allowDragAndDrop = allow;
    viewport()->setAcceptDrops(allow);
}

void CGridCtrl::OnBeginDrag() {
    if (!m_allowDragAndDrop)
        return;
    QMimeData *data = CopyTextFromGrid();
    if (!data)
        return;
    const CCellRange range = GetSelectedCellRange();
    SendNotify(gridnotify::BeginDrag, range.minRow, range.minCol);
    m_mouseMode = MOUSE_DRAGGING;
    auto *drag = new QDrag(this);
    drag->setMimeData(data);
    if (const QPixmap image = CreateDragImage(); !image.isNull())
        drag->setPixmap(image);
    const Qt::DropAction result = drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
    if (result == Qt::MoveAction)
        CutSelectedText();
    m_mouseMode = MOUSE_NOTHING;
}

QPixmap CGridCtrl::CreateDragImage() {
    QRect rect;
    CGridCellBase *focus = GetCell(m_focusCell.row, m_focusCell.col);
    if (!focus || !IsCellVisible(m_focusCell.row, m_focusCell.col) ||
        !GetCellRect(m_focusCell.row, m_focusCell.col, rect))
        return {};
    const QColor mask = GridQColor(GetDefaultCell(false, false)->GetBackClr());
    QPixmap image(rect.size());
    image.fill(mask);
    {
        QPainter painter(&image);
        focus->Draw(&painter, m_focusCell.row, m_focusCell.col, QRect(QPoint(0, 0), rect.size()),
                    true);
    }
    image.setMask(image.createMaskFromColor(mask, Qt::MaskInColor));
    return image;
}

CCellID CGridCtrl::DropCellAt(QPoint point, const QMimeData *data) {
    if (!data || !data->hasText())
        return {};
    const CCellID cell = GetCellFromPt(point, false);
    return IsValid(cell.row, cell.col) && IsCellEditable(cell.row, cell.col) ? cell : CCellID();
}

void CGridCtrl::SetDropHighlight(CCellID cell) {
    if (cell == m_dragOverCell)
        return;
    if (CGridCellBase *old = StoredCell(m_dragOverCell.row, m_dragOverCell.col)) {
        old->SetState(old->GetState() & ~GVIS_DROPHILITED);
        InvalidateCellRect(m_dragOverCell.row, m_dragOverCell.col);
    }
    m_dragOverCell = cell;
    if (CGridCellBase *now = StoredCell(cell.row, cell.col)) {
        now->SetState(now->GetState() | GVIS_DROPHILITED);
        InvalidateCellRect(cell.row, cell.col);
    }
}

void CGridCtrl::dragEnterEvent(QDragEnterEvent *event) { dragMoveEvent(event); }

void CGridCtrl::dragMoveEvent(QDragMoveEvent *event) {
    const CCellID cell = DropCellAt(event->position().toPoint(), event->mimeData());
    SetDropHighlight(cell);
    if (!cell.IsValid()) {
        event->ignore();
        return;
    }
    event->setDropAction((event->modifiers() & Qt::ControlModifier) ? Qt::CopyAction
                                                                    : Qt::MoveAction);
    event->accept();
}

void CGridCtrl::dragLeaveEvent(QDragLeaveEvent *) { SetDropHighlight({}); }

void CGridCtrl::dropEvent(QDropEvent *event) {
    m_mouseMode = MOUSE_NOTHING;
    const CCellID cell = DropCellAt(event->position().toPoint(), event->mimeData());
    SetDropHighlight({});
    if (!cell.IsValid()) {
        event->ignore();
        return;
    }
    PasteTextToGrid(cell, event->mimeData());
    event->setDropAction((event->modifiers() & Qt::ControlModifier) ? Qt::CopyAction
                                                                    : Qt::MoveAction);
    event->accept();
}

// ----------------------------------------------------------------- sorting

bool CGridCtrl::SortItems(int col, bool ascending, std::intptr_t data) {
    if (m_compare)
        return SortItems(m_compare, col, ascending, data);
    return SortItems(
        [](const CGridCellBase *a, const CGridCellBase *b, std::intptr_t) {
            if (!a || !b)
                return 0;
            return std::strcmp(a->GetText().c_str(), b->GetText().c_str());
        },
        col, ascending, data);
}

bool CGridCtrl::SortItems(CompareFunction compare, int col, bool ascending, std::intptr_t data) {
    InvalidateCellRect(0, m_sortColumn);
    m_sortColumn = col;
    m_sortAscending = ascending;
    InvalidateCellRect(0, col);
    ResetSelectedRange();
    const bool sorted = QuickSort(compare, col, ascending, data, m_fixedRows, m_rows - 1);
    Refresh();
    return sorted;
}

void CGridCtrl::SwapRows(int first, int second) {
    std::swap(m_rowData[first], m_rowData[second]);
    for (int col = 0; col < m_cols; ++col) {
        m_rowData[first][col]->SetCoords(first, col);
        m_rowData[second][col]->SetCoords(second, col);
    }
    const int height = m_rowHeights.Get(first);
    m_rowHeights.Set(first, m_rowHeights.Get(second));
    m_rowHeights.Set(second, height);
}

bool CGridCtrl::QuickSort(const CompareFunction &compare, int col, bool ascending,
                          std::intptr_t data, int low, int high) {
    if (col < 0 || col >= m_cols || m_virtualMode || high - low < 1)
        return false;
    // An explicit stack keeps a long sorted column from deep recursion.
    std::vector<std::pair<int, int>> spans{{low, high}};
    while (!spans.empty()) {
        auto [lo, hi] = spans.back();
        spans.pop_back();
        if (hi <= lo)
            continue;
        // Swaps move whole cells, so the pivot cell stays valid.
        const CGridCellBase *pivot = GetCell((lo + hi) / 2, col);
        int i = lo;
        int j = hi;
        while (i <= j) {
            auto before = [&](int row) {
                const int order = compare(GetCell(row, col), pivot, data);
                return ascending ? order < 0 : order > 0;
            };
            auto after = [&](int row) {
                const int order = compare(GetCell(row, col), pivot, data);
                return ascending ? order > 0 : order < 0;
            };
            while (i < hi && before(i))
                ++i;
            while (j > lo && after(j))
                --j;
            if (i <= j) {
                if (i != j)
                    SwapRows(i, j);
                ++i;
                --j;
            }
        }
        spans.emplace_back(lo, j);
        spans.emplace_back(i, hi);
    }
    return true;
}

void CGridCtrl::OnFixedRowClick(CCellID cell) {
    if (!IsValid(cell.row, cell.col))
        return;
    if (m_sortOnClick) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        SortItems(cell.col, !(cell.col == m_sortColumn && m_sortAscending));
        QApplication::restoreOverrideCursor();
        Refresh();
    }
    if (m_fixedRowSelection) {
        if (cell.col < m_fixedCols) {
            m_mouseMode = MOUSE_SELECT_ALL;
            OnSelecting(cell);
        } else {
            m_mouseMode = MOUSE_SELECT_COL;
            OnSelecting(cell);
        }
    }
}

void CGridCtrl::OnFixedColumnClick(CCellID cell) {
    if (!IsValid(cell.row, cell.col) || !m_fixedColumnSelection)
        return;
    m_mouseMode = cell.row < m_fixedRows ? MOUSE_SELECT_ALL : MOUSE_SELECT_ROW;
    OnSelecting(cell);
}

} // namespace zyl
