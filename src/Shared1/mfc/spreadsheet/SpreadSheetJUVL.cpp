#include "Shared1/mfc/spreadsheet/SpreadSheetJUVL.h"

#include "Shared1/mfc/controls/ControlIds.h"
#include "Shared1/mfc/spreadsheet/GridCellExtendedBase.h"
#include "Shared1/mfc/spreadsheet/GridCellFltXYCrv.h"

#include <QFocusEvent>
#include <QMenu>
#include <map>

namespace zyl {

namespace {

std::map<int, CSpreadSheetJUVL::TypedCellMaker> &TypedCellRegistry() {
    static std::map<int, CSpreadSheetJUVL::TypedCellMaker> registry;
    return registry;
}

constexpr int SPREADSHEET_CMD_CUT = 1;
constexpr int SPREADSHEET_CMD_COPY = 2;
constexpr int SPREADSHEET_CMD_PASTE = 3;

} // namespace

CSpreadSheetJUVL::TypedCellMaker CSpreadSheetJUVL::RegisterTypedCellKind(int kind,
                                                                         TypedCellMaker maker) {
    TypedCellMaker previous = std::move(TypedCellRegistry()[kind]);
    TypedCellRegistry()[kind] = std::move(maker);
    return previous;
}

CSpreadSheetJUVL::CSpreadSheetJUVL(QWidget *parent) : CGridCtrl(0, 0, 0, 0, parent) {}

CSpreadSheetJUVL::~CSpreadSheetJUVL() = default;

std::shared_ptr<ColType> CSpreadSheetJUVL::GetColumnType(int col) const {
    for (const auto &type : m_columnTypes)
        if (type->m_column == col)
            return type;
    return {};
}

int CSpreadSheetJUVL::GetColumnKind(int col) const {
    const std::shared_ptr<ColType> type = GetColumnType(col);
    return type ? type->m_kind : COLTYPE_NONE;
}

std::unique_ptr<CGridCellBase> CSpreadSheetJUVL::CreateCell(int row, int col) {
    return CreateTypedCell(row, col, GetColumnType(col));
}

std::unique_ptr<CGridCellBase>
CSpreadSheetJUVL::CreateTypedCell(int row, int col, const std::shared_ptr<ColType> &type) {
    std::unique_ptr<CGridCellBase> plain = CGridCtrl::CreateCell(row, col);
    const bool fixed = row < GetFixedRowCount() || col < GetFixedColumnCount();
    if (!plain || !type || fixed)
        return plain;
    const auto found = TypedCellRegistry().find(type->m_kind);
    if (found == TypedCellRegistry().end() || !found->second)
        return plain;
    plain->SetGrid(this);
    return found->second(*plain, *type);
}

void CSpreadSheetJUVL::SetColumnType(std::shared_ptr<ColType> type) {
    if (!type)
        return;
    const int col = type->m_column;
    auto existing = std::find_if(
        m_columnTypes.begin(), m_columnTypes.end(),
        [col](const std::shared_ptr<ColType> &entry) { return entry->m_column == col; });
    if (existing != m_columnTypes.end()) {
        if (type->m_kind == COLTYPE_NONE)
            m_columnTypes.erase(existing);
        else
            *existing = type;
    } else if (type->m_kind == COLTYPE_NONE) {
        return;
    } else {
        m_columnTypes.push_back(type);
    }
    if (col < 0 || col >= GetColumnCount())
        return;
    for (int row = GetFixedRowCount(); row < GetRowCount(); ++row)
        SetCell(row, col, CreateCell(row, col));
    Refresh();
}

void CSpreadSheetJUVL::SetCellType(int row, int, const std::shared_ptr<ColType> &type) {
    if (!type || !GetCell(row, type->m_column))
        return;
    SetCell(row, type->m_column, CreateTypedCell(row, type->m_column, type));
    InvalidateCellRect(row, type->m_column);
}

void CSpreadSheetJUVL::PreSubclassWindow() {
    const int height = viewport()->height();
    const int defaultHeight = GetDefaultCell(false, false)->GetHeight();
    if (defaultHeight < 2 || height <= 0)
        return;
    int best = defaultHeight;
    int remainder = height % defaultHeight;
    for (int candidate :
         {defaultHeight - 1, defaultHeight + 1, defaultHeight + 2, defaultHeight + 3}) {
        if (height % candidate < remainder) {
            best = candidate;
            remainder = height % candidate;
        }
    }
    for (bool fixedRow : {false, true})
        for (bool fixedCol : {false, true})
            GetDefaultCell(fixedRow, fixedCol)->SetHeight(best);
    resize(width(), this->height() - remainder);
    Refresh();
}

void CSpreadSheetJUVL::OnChildValueChanged() {
    const CCellID focus = GetFocusCell();
    if (CGridCellBase *cell = GetCell(focus.row, focus.col); cell && cell->IsEditing())
        EndEditing();
    SendNotify(gridnotify::ValueChanged, focus.row, focus.col);
}

void CSpreadSheetJUVL::OnEditCell(int row, int col, QPoint point, int key) {
    // Typed cells with keys of their own take them before the grid.
    auto *cell = dynamic_cast<CGridCellExtendedBase *>(GetCell(row, col));
    if (cell && !cell->IsDisabled() && key == ' ' && cell->OnCellKey(row, col, point, key))
        return;
    // F5 drops down a value-or-curve cell's choices, F6 presses its "...".
    if (auto *function = dynamic_cast<CGridCellFltXYCrv *>(cell);
        function && (key == Qt::Key_F5 || key == Qt::Key_F6)) {
        QRect rect;
        if (function->IsDisabled() || !GetCellRect(row, col, rect))
            return;
        if (key == Qt::Key_F6)
            SendNotify(gridnotify::CellAction, row, col);
        else
            function->OnClickDown(CGridCellFltXYCrv::GetChoiceArrowRect(rect).topLeft() -
                                      rect.topLeft() + QPoint(1, 1),
                                  row, col);
        return;
    }
    CGridCtrl::OnEditCell(row, col, point, key);
}

void CSpreadSheetJUVL::OnRightClick(int row, int col, QPoint point) {
    if (m_rightClickToParent) {
        SendNotify(gridnotify::RightClick, row, col);
        return;
    }
    CGridCellBase *cell = GetCell(row, col);
    if (!cell)
        return;
    QMenu menu(this);
    QAction *cut = menu.addAction("Cut");
    cut->setData(SPREADSHEET_CMD_CUT);
    menu.addAction("Copy")->setData(SPREADSHEET_CMD_COPY);
    QAction *paste = menu.addAction("Paste");
    paste->setData(SPREADSHEET_CMD_PASTE);
    if (cell->IsReadOnly()) {
        cut->setEnabled(false);
        paste->setEnabled(false);
    }
    switch (TrackCellMenu(menu, viewport()->mapToGlobal(point))) {
    case SPREADSHEET_CMD_CUT:
        OnEditCut();
        break;
    case SPREADSHEET_CMD_COPY:
        OnEditCopy();
        break;
    case SPREADSHEET_CMD_PASTE:
        OnEditPaste();
        break;
    default:
        break;
    }
}

int CSpreadSheetJUVL::TrackCellMenu(QMenu &menu, QPoint globalPoint) {
    QAction *chosen = menu.exec(globalPoint);
    return chosen ? chosen->data().toInt() : 0;
}

void CSpreadSheetJUVL::mouseMoveEvent(QMouseEvent *event) {
    mfc::NotifyControlHover(this);
    CGridCtrl::mouseMoveEvent(event);
}

void CSpreadSheetJUVL::focusOutEvent(QFocusEvent *event) {
    SendNotify(gridnotify::FocusLost, -1, -1);
    CGridCtrl::focusOutEvent(event);
}

} // namespace zyl
