#include "shared/atttable/ui/DlgTable.h"

#include "Shared1/mfc/controls/BitmapResource.h"
#include "Shared1/mfc/controls/ButtonJUVL.h"
#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/mfc/spreadsheet/ColType.h"
#include "Shared1/mfc/spreadsheet/GridCellFltXYCrv.h"
#include "Shared1/mfc/spreadsheet/GridCellPatternCtrl.h"
#include "Shared1/mfc/spreadsheet/SpreadSheetJUVL.h"
#include "shared/etree/ItemNames.h"
#include "shared/xyseries/XySeriesEditor.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace zyl {

namespace {

constexpr int dlgTableHeaderRow = 0;
constexpr int dlgTableAllRow = 1;
constexpr int dlgTableFirstDataRow = 2;
constexpr int dlgTableMinimumNumberWidth = 80;
constexpr int dlgTableImagesBitmap = 3000;
constexpr int dlgTableImageWidth = 9;
constexpr std::uint32_t dlgTableImageMask = 0xFFFFFF;

std::shared_ptr<ColType> dlgTableColumnType(int a_column, int a_kind, const EAttTable &a_table,
                                            const std::vector<std::string> &a_options) {
    switch (a_kind) {
    case COLTYPE_BTN:
        return std::make_shared<ColTypeBTN>(a_column, "...");
    case COLTYPE_TOG:
        return std::make_shared<ColTypeTOG>(a_column, "", false);
    case COLTYPE_CBX:
        return std::make_shared<ColTypeCBX>(a_column, &a_options, true, true);
    case COLTYPE_COL:
        return std::make_shared<ColTypeCOL>(a_column, 0);
    case COLTYPE_INT:
        return std::make_shared<ColTypeINT>(a_column);
    case COLTYPE_FLT:
        return std::make_shared<ColTypeFLT>(a_column, -1, false, -1);
    case COLTYPE_COLR:
        return std::make_shared<ColTypeCOLR>(a_column);
    case COLTYPE_PAT:
        return std::make_shared<ColTypePAT>(a_column, 0, 0);
    case COLTYPE_FXY: {
        auto type = std::make_shared<ColTypeFXY>(a_column, &a_options, "");
        if (a_table.GetColumnType(a_column) == COLATTINT)
            type->SetIntegerValues();
        return type;
    }
    case COLTYPE_TEXT_AND_BUTTON:
        return std::make_shared<ColTypeTextAndButton>(a_column, "");
    default:
        return std::make_shared<ColType>(a_column, COLTYPE_NONE);
    }
}

} // namespace

CDlgTable::CDlgTable(const EAttTable *a_source, int a_templateId, int a_minWidth, int a_maxWidth,
                     int a_minHeight, int a_maxHeight, QWidget *a_parent)
    : CDialogJUVL(a_templateId == -1 ? IDD_TABLE : a_templateId, a_parent), m_sheet(a_source),
      m_grid(Control(IDC_TABLE_GRID, new CSpreadSheetJUVL)), m_minWidth(a_minWidth),
      m_maxWidth(a_maxWidth), m_minHeight(a_minHeight), m_maxHeight(a_maxHeight) {
    setWindowTitle("Properties");
    SetResizable(true);
    m_grid->SetAutoAddRowsOnPaste(false);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 1);
    auto *buttons = MakeButtonRow({mfc::IDOK, mfc::IDCANCEL});
    buttons->insertWidget(0, AddButton(mfc::ID_HELP_BUTTON, "Help..."));
    layout->addLayout(buttons);
}

CDlgTable::~CDlgTable() = default;

int CDlgTable::GridRowToTableRow(int a_gridRow) const { return a_gridRow - dlgTableFirstDataRow; }

int CDlgTable::TableRowToGridRow(int a_tableRow) const { return a_tableRow + dlgTableFirstDataRow; }

int CDlgTable::GridColToTableCol(int a_gridColumn) const {
    return a_gridColumn - GetLeadingColumnCount();
}

int CDlgTable::TableColToGridCol(int a_tableColumn) const {
    return a_tableColumn + GetLeadingColumnCount();
}

bool CDlgTable::OnInitDialog() {
    CDialogJUVL::OnInitDialog();
    m_grid->SetImageList(
        mfc::LoadImageList(dlgTableImagesBitmap, dlgTableImageWidth, dlgTableImageMask));
    if (!m_title.empty())
        setWindowTitle(QString::fromStdString(m_title));
    m_grid->EnableTitleTips(false);
    m_grid->EnableHiddenColUnhide(false);
    m_grid->EnableHiddenRowUnhide(false);
    FillSpreadsheet();
    FillRows();
    AutoSizeColumns();
    FitToGrid();
    RefreshCellStyles();
    return true;
}

void CDlgTable::OnOK() {
    m_sheet.DeleteReplacedCurves();
    CDialogJUVL::OnOK();
}

void CDlgTable::SetTable(EAttTable *a_table) {
    AttachTable(a_table);
    while (m_grid->GetColumnCount() > 0)
        m_grid->DeleteColumn(m_grid->GetColumnCount() - 1);
    m_grid->SetRowCount(1);
    FillSpreadsheet();
    FillRows();
    AutoSizeColumns();
    RefreshCellStyles();
}

void CDlgTable::FillSpreadsheet() {
    const EAttTable *table = m_sheet.Table();
    if (!table)
        return;
    while (m_grid->GetColumnCount() > 0)
        m_grid->DeleteColumn(m_grid->GetColumnCount() - 1);
    m_grid->SetRowCount(1);
    const int columns = table->GetNumCol();
    m_grid->SetColumnCount(columns);
    m_grid->SetRowCount(table->GetNumRow() + 1);
    m_grid->SetFixedRowCount(1);
    m_grid->SetFixedColumnCount(0);
    m_options.assign(columns, {});
    try {
        for (int i = 0; i < columns; ++i)
            GetColumnOptions(m_options[i], i);
    } catch (const std::exception &) {
        // A subclass that cannot list a column's options leaves the rest empty.
    }
    for (int i = 0; i < columns; ++i) {
        const int kind = m_sheet.Kind(i);
        std::vector<std::string> options = m_options[i];
        if (kind == COLTYPE_FXY && options.empty())
            options = m_options[i] = {"<constant>", "<transient>"};
        m_grid->SetColumnType(dlgTableColumnType(i, kind, *table, options));
        const std::string title = GetColumnTitle(i);
        m_grid->SetItemText(dlgTableHeaderRow, i, title);
        unsigned format = m_grid->GetItemFormat(dlgTableHeaderRow, i) | DT_CENTER;
        if (title.find('\n') != std::string::npos)
            format = (format & ~(DT_SINGLELINE | DT_CENTER)) | DT_CENTER | DT_WORDBREAK;
        m_grid->SetItemFormat(dlgTableHeaderRow, i, format);
    }
    OnHeaderRowSet();
    m_grid->SetRowCount(table->GetNumRow() + dlgTableFirstDataRow);
    m_grid->AutoSizeRow(dlgTableHeaderRow);
    AutoSizeColumns();
}

void CDlgTable::FillRows() {
    const EAttTable *table = m_sheet.Table();
    if (!table)
        return;
    if (m_grid->GetColumnCount() > 0) {
        m_grid->SetCellType(dlgTableAllRow, COLTYPE_NONE,
                            std::make_shared<ColType>(0, COLTYPE_NONE));
        m_grid->SetItemText(dlgTableAllRow, 0, "All");
    }
    if (m_grid->GetRowCount() >= table->GetNumRow() + dlgTableFirstDataRow &&
        m_grid->GetColumnCount() == table->GetNumCol())
        for (int row = 0; row < table->GetNumRow(); ++row)
            FillGridRow(row);
    m_grid->Refresh();
}

void CDlgTable::FillGridRow(int a_tableRow) {
    const int gridRow = TableRowToGridRow(a_tableRow);
    const EAttTable *table = m_sheet.Table();
    for (int column = 0; table && column < table->GetNumCol(); ++column) {
        const int c = TableColToGridCol(column);
        int value = 0;
        switch (m_grid->GetColumnKind(c)) {
        case COLTYPE_TOG:
            m_grid->SetItemData(gridRow, c, m_sheet.ToggleState(a_tableRow, column) ? 1 : 0);
            break;
        case COLTYPE_COL:
            if (m_sheet.ReadInt(a_tableRow, column, value))
                m_grid->SetItemData(gridRow, c, value);
            break;
        case COLTYPE_PAT:
            ShowPatternCell(a_tableRow, c);
            break;
        case COLTYPE_FXY:
            ShowFunctionCell(a_tableRow, c);
            break;
        default:
            m_grid->SetItemText(gridRow, c, m_sheet.CellText(a_tableRow, column, Options(c)));
        }
    }
}

void CDlgTable::ShowPatternCell(int a_tableRow, int a_column) {
    const int gridRow = TableRowToGridRow(a_tableRow);
    auto *cell = dynamic_cast<CGridCellPatternCtrl *>(m_grid->GetCell(gridRow, a_column));
    CGridCellPatternCtrl::PatternRecord record;
    int colour = 0;
    const int tableColumn = GridColToTableCol(a_column);
    if (!cell || !m_sheet.ReadInt(a_tableRow, tableColumn, colour) ||
        !m_sheet.ReadInt(a_tableRow, tableColumn + 1, record.pattern))
        return;
    record.colour = std::uint32_t(colour);
    if (cell->Record())
        record.opaque = cell->Record()->opaque;
    cell->SetData(reinterpret_cast<std::intptr_t>(&record));
}

void CDlgTable::ShowFunctionCell(int a_tableRow, int a_column) {
    const int gridRow = TableRowToGridRow(a_tableRow);
    const int tableColumn = GridColToTableCol(a_column);
    const std::vector<std::string> &options = Options(a_column);
    // The constant first: typing a number into the cell makes it a constant.
    if (!options.empty() && options[0] == "<constant>")
        m_grid->SetItemText(gridRow, a_column, m_sheet.CellText(a_tableRow, tableColumn, options));
    auto *cell = FunctionCell(gridRow, a_column);
    const int choice = m_sheet.FunctionChoice(a_tableRow, tableColumn, options);
    if (!cell || choice < 0)
        return;
    cell->SelectChoice(choice);
    // The cell keeps a curve id for its choice 1 and a name for 2 and 3.
    if (choice == 1) {
        int id = m_sheet.SeriesId(a_tableRow, tableColumn + choice);
        cell->SetData(reinterpret_cast<std::intptr_t>(&id));
    } else if (choice <= 3) {
        std::string name;
        m_sheet.Table()->GetCellData(a_tableRow, tableColumn + choice, name);
        cell->SetData(reinterpret_cast<std::intptr_t>(&name));
    }
}

CGridCellFltXYCrv *CDlgTable::FunctionCell(int a_row, int a_column) const {
    return dynamic_cast<CGridCellFltXYCrv *>(m_grid->GetCell(a_row, a_column));
}

void CDlgTable::HideColumn(int a_column) {
    if (a_column != -1)
        m_grid->SetColumnWidth(a_column, 0);
}

void CDlgTable::EnableCell(int a_row, int a_column, bool a_enable) {
    if (a_column != -1)
        m_grid->SetItemEnabled(a_row, a_column, a_enable);
}

void CDlgTable::RefreshCellStyles() {
    for (int i = 0; i < m_grid->GetColumnCount(); ++i) {
        m_grid->SetItemBkColour(dlgTableAllRow, i, ALL_ROW_COLOUR);
        m_grid->SetItemEnabled(dlgTableAllRow, i, true);
    }
    ApplyCellStates();
    UpdateAllRow();
}

void CDlgTable::AutoSizeColumns() {
    m_grid->AutoSizeColumns();
    for (int i = 0; i < m_grid->GetColumnCount(); ++i) {
        const int kind = m_grid->GetColumnKind(i);
        if (kind == COLTYPE_CBX && m_grid->GetRowCount() > 1) {
            std::vector<std::string> options;
            GetColumnOptions(options, i);
            const auto longest = std::max_element(
                options.begin(), options.end(),
                [](const std::string &a, const std::string &b) { return a.size() < b.size(); });
            if (longest != options.end()) {
                const std::string kept = m_grid->GetItemText(dlgTableAllRow, i);
                m_grid->SetItemText(dlgTableAllRow, i, *longest);
                m_grid->AutoSizeColumn(i);
                m_grid->SetItemText(dlgTableAllRow, i, kept);
            }
        }
        const int width = m_grid->GetColumnWidth(i);
        if ((kind == COLTYPE_FLT || kind == COLTYPE_FXY) && width > 0 &&
            width < dlgTableMinimumNumberWidth)
            m_grid->SetColumnWidth(i, dlgTableMinimumNumberWidth);
    }
}

void CDlgTable::FitToGrid() {
    const QSize gridSize = m_grid->viewport()->size();
    const int newWidth = int(width() + m_grid->GetVirtualWidth() - gridSize.width());
    const int newHeight = int(height() + m_grid->GetVirtualHeight() - gridSize.height());
    resize(std::clamp(newWidth, m_minWidth, m_maxWidth),
           std::clamp(newHeight, m_minHeight, m_maxHeight));
}

std::string CDlgTable::GetColumnTitle(int a_column) {
    const EAttTable *table = m_sheet.Table();
    return table && table->ColumnExists(a_column) ? table->GetColumnNameString(a_column)
                                                  : std::string();
}

void CDlgTable::GetColumnOptions(std::vector<std::string> &, int) {}

const std::vector<std::string> &CDlgTable::Options(int a_column) const {
    static const std::vector<std::string> none;
    return a_column >= 0 && a_column < int(m_options.size()) ? m_options[a_column] : none;
}

void CDlgTable::UpdateAllRow() {
    for (int i = 0; i < m_grid->GetColumnCount(); ++i) {
        switch (m_grid->GetColumnKind(i)) {
        case COLTYPE_TOG:
        case COLTYPE_CBX:
        case COLTYPE_COL:
        case COLTYPE_INT:
        case COLTYPE_FLT:
        case COLTYPE_PAT:
        case COLTYPE_FXY:
        case COLTYPE_TEXT_AND_BUTTON:
            UpdateAllCell(i);
            break;
        default:
            m_grid->SetItemReadOnly(dlgTableAllRow, i, true);
        }
    }
    m_grid->Refresh();
}

void CDlgTable::UpdateAllCell(int a_column) {
    const bool toggle = m_grid->GetColumnKind(a_column) == COLTYPE_TOG;
    for (int row = dlgTableFirstDataRow; row < m_grid->GetRowCount(); ++row) {
        if (m_grid->GetRowHeight(row) <= 0)
            continue;
        if (toggle) {
            if (!(m_grid->GetItemState(row, a_column) & GVIS_DISABLED) &&
                (m_grid->GetItemData(row, a_column) != 0) !=
                    (m_grid->GetItemData(dlgTableAllRow, a_column) != 0)) {
                m_grid->SetItemData(dlgTableAllRow, a_column, 0);
                return;
            }
        } else if (m_grid->GetItemText(row, a_column) !=
                   m_grid->GetItemText(dlgTableAllRow, a_column)) {
            m_grid->SetItemText(dlgTableAllRow, a_column, "");
            return;
        }
    }
}

std::vector<int> CDlgTable::AllRowTargets(int a_column, unsigned a_blockingStates) const {
    std::vector<int> rows;
    for (int row = dlgTableFirstDataRow; row < m_grid->GetRowCount(); ++row)
        if (m_grid->GetRowHeight(row) > 0 &&
            !(m_grid->GetItemState(row, a_column) & a_blockingStates))
            rows.push_back(GridRowToTableRow(row));
    return rows;
}

long CDlgTable::OnGridNotify(int a_ctrlId, int a_code, int a_row, int a_column, CGridItem *) {
    if (a_ctrlId != IDC_TABLE_GRID)
        return 0;
    if (a_code == gridnotify::EndEdit)
        OnEndEdit(a_row, a_column);
    else if (a_code == gridnotify::CellAction)
        OnCellClick(a_row, a_column);
    return 0;
}

std::string CDlgTable::CheckName(int a_row, int a_column, std::string a_text) {
    if (a_text.empty())
        return a_text;
    std::string validated = a_text;
    if (!ProjectTree::ValidateName(validated)) {
        ProjectTree::WarnNameAllInvalid();
        m_grid->SetItemText(a_row, a_column, "");
        m_grid->setFocus();
        return {};
    }
    if (ProjectTree::RemoveInvalidNameChars(a_text) > 0) {
        ProjectTree::WarnInvalidCharsRemoved();
        m_grid->SetItemText(a_row, a_column, a_text);
        m_grid->setFocus();
    }
    return a_text;
}

void CDlgTable::OnEndEdit(int a_row, int a_column) {
    if (!m_sheet.Table())
        return;
    const int kind = m_grid->GetColumnKind(a_column);
    std::string text = m_grid->GetItemText(a_row, a_column);
    if (kind == COLTYPE_NONE)
        text = CheckName(a_row, a_column, text);
    if (m_grid->GetColumnWidth(a_column) == 0)
        return;
    const bool allRow = a_row == dlgTableAllRow;
    const int tableRow = GridRowToTableRow(a_row);
    switch (kind) {
    case COLTYPE_CBX:
        if (allRow) {
            const std::vector<int> rows = AllRowTargets(a_column, GVIS_READONLY);
            m_sheet.WriteOptionToRows(rows, a_column, Options(a_column), text);
            for (int row : rows)
                m_grid->SetItemText(TableRowToGridRow(row), a_column, text);
            m_grid->EndEditing();
        } else if (!m_sheet.WriteOption(tableRow, a_column, Options(a_column), text)) {
            m_grid->SetItemText(a_row, a_column,
                                m_sheet.CellText(tableRow, a_column, Options(a_column)));
        }
        RefreshCellStyles();
        break;
    case COLTYPE_INT:
    case COLTYPE_FLT:
        EditNumberCell(a_row, a_column);
        UpdateAllRow();
        break;
    case COLTYPE_FXY:
        EditFunctionCell(a_row, a_column);
        break;
    case COLTYPE_TOG:
    case COLTYPE_COL:
    case COLTYPE_PAT:
        break;
    default:
        if (!allRow) {
            if (m_sheet.Table()->IsColumnSeries(a_column))
                SetSeriesCellFromText(a_row, a_column, text);
            else
                m_sheet.WriteText(tableRow, a_column, text);
            break;
        }
        for (int row : AllRowTargets(a_column, GVIS_READONLY)) {
            if (m_sheet.Table()->IsColumnSeries(a_column)) {
                SetSeriesCellFromText(TableRowToGridRow(row), a_column, text);
            } else {
                m_sheet.WriteText(row, a_column, text);
                m_grid->SetItemText(TableRowToGridRow(row), a_column, text);
            }
        }
        m_grid->Refresh();
    }
    OnAfterEdit(a_row, a_column);
}

void CDlgTable::EditFunctionCell(int a_row, int a_column) {
    CGridCellFltXYCrv *cell = FunctionCell(a_row, a_column);
    const int choice = cell ? cell->GetChoice() : 0;
    if (a_row != dlgTableAllRow) {
        // Curves and datasets are chosen through the cell's button.
        if (choice == 0)
            EditNumberCell(a_row, a_column);
        return;
    }
    if (choice == 0) {
        if (!m_grid->GetItemText(a_row, a_column).empty())
            EditNumberCell(a_row, a_column);
        return;
    }
    if (choice > 3)
        return;
    for (int row : AllRowTargets(a_column, GVIS_READONLY))
        if (CGridCellFltXYCrv *target = FunctionCell(TableRowToGridRow(row), a_column))
            target->SelectChoice(choice);
    // One series or dataset is chosen for all rows.
    OnCellClick(a_row, a_column);
    m_grid->Refresh();
}

void CDlgTable::EditNumberCell(int a_row, int a_column) {
    const std::string text = m_grid->GetItemText(a_row, a_column);
    if (a_row != dlgTableAllRow) {
        const int tableRow = GridRowToTableRow(a_row);
        if (!m_sheet.WriteNumber(tableRow, a_column, text))
            m_grid->SetItemText(a_row, a_column,
                                m_sheet.CellText(tableRow, a_column, Options(a_column)));
        return;
    }
    const std::vector<int> rows = AllRowTargets(a_column, GVIS_READONLY);
    if (!m_sheet.WriteNumberToRows(rows, a_column, text)) {
        // A function cell's constant falls back to zero; other cells empty.
        m_grid->SetItemText(a_row, a_column,
                            m_grid->GetColumnKind(a_column) == COLTYPE_FXY ? "0" : "");
        return;
    }
    for (int row : rows)
        m_grid->SetItemText(TableRowToGridRow(row), a_column, text);
    m_grid->Refresh();
}

void CDlgTable::SetSeriesCellFromText(int a_row, int a_column, const std::string &a_text) {
    const bool stored = m_sheet.WriteText(GridRowToTableRow(a_row), a_column, a_text);
    m_grid->SetItemText(a_row, a_column, stored ? a_text : std::string());
}

void CDlgTable::OnCellClick(int a_row, int a_column) {
    if (!m_sheet.Table())
        return;
    switch (m_grid->GetColumnKind(a_column)) {
    case COLTYPE_BTN:
    case COLTYPE_TEXT_AND_BUTTON:
        EditSeriesCell(a_row, a_column);
        break;
    case COLTYPE_TOG:
        WriteClickedInt(a_row, a_column, m_grid->GetItemData(a_row, a_column) != 0 ? 1 : 0);
        RefreshCellStyles();
        break;
    case COLTYPE_COL:
        WriteClickedInt(a_row, a_column, int(m_grid->GetItemData(a_row, a_column)));
        break;
    case COLTYPE_PAT:
        ApplyPatternCell(a_row, a_column);
        break;
    case COLTYPE_FXY:
        PressFunctionCell(a_row, a_column);
        break;
    default:
        break;
    }
}

void CDlgTable::ApplyPatternCell(int a_row, int a_column) {
    const auto *cell = dynamic_cast<CGridCellPatternCtrl *>(m_grid->GetCell(a_row, a_column));
    if (!cell || !cell->Record())
        return;
    const CGridCellPatternCtrl::PatternRecord record = *cell->Record();
    const std::vector<int> rows = ClickedRows(a_row, a_column);
    m_sheet.WriteIntToRows(rows, a_column, int(record.colour));
    m_sheet.WriteIntToRows(rows, a_column + 1, record.pattern);
    for (int row : rows)
        m_grid->SetItemData(TableRowToGridRow(row), a_column,
                            reinterpret_cast<std::intptr_t>(&record));
    m_grid->Refresh();
}

void CDlgTable::PressFunctionCell(int a_row, int a_column) {
    CGridCellFltXYCrv *cell = FunctionCell(a_row, a_column);
    if (!cell)
        return;
    int choice = cell->GetChoice();
    if (choice == 0) {
        // A constant's button picks a curve instead.
        cell->SelectChoice(1);
        m_grid->Refresh();
        choice = 1;
    }
    if (choice == 2 || choice == 3) {
        OnCellButton(a_column, a_row, dlgTableFirstDataRow, choice);
        return;
    }
    if (choice != 1)
        return;
    PickSeries(a_row, a_column, a_column + 1);
}

void CDlgTable::EditSeriesCell(int a_row, int a_column) {
    if (!m_sheet.Table()->IsColumnSeries(a_column)) {
        OnCellButton(a_column, a_row, dlgTableFirstDataRow, 0);
        return;
    }
    PickSeries(a_row, a_column, a_column);
}

void CDlgTable::PickSeries(int a_row, int a_column, int a_seriesColumn) {
    const bool allRow = a_row == dlgTableAllRow;
    const int tableRow = allRow ? -1 : GridRowToTableRow(a_row);
    int id = m_sheet.SeriesId(tableRow, a_seriesColumn);
    if (!EditSeries(id, a_column, tableRow))
        return;
    const std::vector<int> rows = ClickedRows(a_row, a_column);
    if (allRow)
        m_sheet.HandOutSeries(rows, a_seriesColumn, id);
    else
        m_sheet.WriteIntToRows(rows, a_seriesColumn, id);
    for (int row : rows)
        FillGridRow(row);
    m_grid->Refresh();
}

std::vector<int> CDlgTable::ClickedRows(int a_row, int a_column) const {
    return a_row == dlgTableAllRow ? AllRowTargets(a_column, GVIS_DISABLED)
                                   : std::vector<int>{GridRowToTableRow(a_row)};
}

void CDlgTable::WriteClickedInt(int a_row, int a_column, int a_value) {
    const std::vector<int> rows = ClickedRows(a_row, a_column);
    m_sheet.WriteIntToRows(rows, a_column, a_value);
    for (int row : rows)
        m_grid->SetItemData(TableRowToGridRow(row), a_column, a_value);
    m_grid->Refresh();
}

bool CDlgTable::EditSeries(int &a_id, int a_column, int) {
    std::string title = GetColumnTitle(a_column);
    std::replace(title.begin(), title.end(), '\n', ' ');
    title.erase(std::remove(title.begin(), title.end(), '\r'), title.end());
    return xyCreateSeriesEx("no list", a_id, 2, "Time", title) == 1;
}

} // namespace zyl
