#include "shared/atttable/AttTable.h"

#include <stdexcept>
#include <strings.h>

namespace zyl {

EAttTable *EAttTable::Clone() const { return new EAttTable(*this); }

int EAttTable::GetNumCol() const { return static_cast<int>(m_columns.size()); }

const EColAtt &EAttTable::CheckedColumn(int a_index) const {
    if (!ColumnExists(a_index))
        throw std::out_of_range("attribute table column " + std::to_string(a_index));
    return m_columns[static_cast<size_t>(a_index)];
}

int EAttTable::CheckedColumnIndex(const char *a_name) const {
    const int index = ColumnIndexFromName(a_name);
    if (index < 0)
        throw std::out_of_range(std::string("attribute table column ") + (a_name ? a_name : ""));
    return index;
}

EColAtt &EAttTable::GetColumn(int a_index) { return const_cast<EColAtt &>(CheckedColumn(a_index)); }
const EColAtt &EAttTable::GetColumn(int a_index) const { return CheckedColumn(a_index); }

CString EAttTable::GetColumnName(int a_index) const {
    return ColumnExists(a_index) ? m_columns[a_index].GetName() : CString();
}

std::string EAttTable::GetColumnNameString(int a_index) const {
    return GetColumnName(a_index).ToStdString();
}

int EAttTable::GetColumnType(int a_index) const {
    return ColumnExists(a_index) ? m_columns[a_index].GetType() : COLATTINT;
}

int EAttTable::GetColumnSheetKind(int a_index) const {
    return ColumnExists(a_index) ? m_columns[a_index].GetSheetKind() : -1;
}

bool EAttTable::IsColumnSeries(int a_index) const {
    return ColumnExists(a_index) && m_columns[a_index].IsSeries();
}

bool EAttTable::ColumnExists(int a_index) const { return a_index >= 0 && a_index < GetNumCol(); }

bool EAttTable::ColumnExists(const char *a_name) const {
    return ColumnExists(ColumnIndexFromName(a_name));
}

int EAttTable::ColumnIndexFromName(const char *a_name) const {
    const CString name(a_name);
    const auto found = m_nameLookup.find(name);
    if (found != m_nameLookup.end())
        return found->second;
    int index = -1;
    for (int column = 0; column < GetNumCol(); ++column)
        if (m_columns[column].GetName() == name)
            index = column;
    return index;
}

int EAttTable::ColumnIndexFromName(const std::string &a_name) const {
    return ColumnIndexFromName(a_name.c_str());
}

bool EAttTable::SetColumnName(int a_index, const char *a_name) {
    const char *name = a_name ? a_name : "";
    for (const EColAtt &column : m_columns)
        if (strcasecmp(column.GetName().GetString(), name) == 0)
            return false;
    const_cast<EColAtt &>(CheckedColumn(a_index)).SetName(CString(name));
    RebuildNameLookup();
    return true;
}

bool EAttTable::AddColumn(const EColAtt &a_column) {
    if (ColumnExists(ColumnIndexFromName(a_column.GetNameString())))
        return false;
    m_columns.push_back(a_column);
    const int rows = m_columns.front().GetNumData();
    if (m_columns.back().GetNumData() != rows)
        m_columns.back().SetNumData(rows);
    RebuildNameLookup();
    return true;
}

bool EAttTable::AddColumns(const std::vector<EColAtt> &a_columns) {
    bool all = true;
    for (const EColAtt &column : a_columns)
        all = AddColumn(column) && all;
    return all;
}

bool EAttTable::AddColumnAtIndex(const EColAtt &a_column, int a_index) {
    if (a_index < 0 || a_index > GetNumCol() ||
        ColumnExists(ColumnIndexFromName(a_column.GetNameString())))
        return false;
    const int rows = GetNumRow();
    EColAtt &added = *m_columns.insert(m_columns.begin() + a_index, a_column);
    if (added.GetNumData() != rows)
        added.SetNumData(rows);
    RebuildNameLookup();
    return true;
}

bool EAttTable::DeleteColumn(int a_index) {
    const bool exists = ColumnExists(a_index);
    if (exists)
        m_columns.erase(m_columns.begin() + a_index);
    RebuildNameLookup();
    return exists;
}

bool EAttTable::DeleteColumns(int a_first, int a_last) {
    if (a_last < a_first || !ColumnExists(a_first) || !ColumnExists(a_last))
        return false;
    m_columns.erase(m_columns.begin() + a_first, m_columns.begin() + a_last + 1);
    RebuildNameLookup();
    return true;
}

void EAttTable::RebuildNameLookup() {
    m_nameLookup.clear();
    for (int column = 0; column < GetNumCol(); ++column)
        m_nameLookup[m_columns[column].GetName()] = column;
}

int EAttTable::GetNumRow() const { return m_columns.empty() ? 0 : m_columns.front().GetNumData(); }

bool EAttTable::GetCellData(int a_row, int a_column, int &a_value) const {
    return ColumnExists(a_column) && m_columns[a_column].GetData(a_row, a_value);
}

bool EAttTable::GetCellData(int a_row, int a_column, double &a_value) const {
    return ColumnExists(a_column) && m_columns[a_column].GetData(a_row, a_value);
}

bool EAttTable::GetCellData(int a_row, int a_column, CString &a_value) const {
    return ColumnExists(a_column) && m_columns[a_column].GetData(a_row, a_value);
}

bool EAttTable::GetCellData(int a_row, int a_column, std::string &a_value) const {
    CString text;
    if (!GetCellData(a_row, a_column, text))
        return false;
    a_value = text.ToStdString();
    return true;
}

bool EAttTable::GetCellData(int a_row, int a_column, bool &a_value) const {
    return ColumnExists(a_column) && m_columns[a_column].GetData(a_row, a_value);
}

bool EAttTable::SetCellData(int a_row, int a_column, int a_value) {
    return ColumnExists(a_column) && m_columns[a_column].SetData(a_row, a_value);
}

bool EAttTable::SetCellData(int a_row, int a_column, double a_value) {
    return ColumnExists(a_column) && m_columns[a_column].SetData(a_row, a_value);
}

bool EAttTable::SetCellData(int a_row, int a_column, const char *a_value) {
    return ColumnExists(a_column) && m_columns[a_column].SetData(a_row, a_value);
}

bool EAttTable::SetCellData(int a_row, int a_column, const std::string &a_value) {
    return SetCellData(a_row, a_column, a_value.c_str());
}

bool EAttTable::SetCellData(int a_row, const char *a_columnName, double a_value) {
    return SetCellData(a_row, ColumnIndexFromName(a_columnName), a_value);
}

bool EAttTable::GetColumnData(int a_column, std::vector<int> &a_values) const {
    return ColumnExists(a_column) && m_columns[a_column].GetAllData(a_values);
}

bool EAttTable::GetColumnData(int a_column, std::vector<double> &a_values) const {
    return ColumnExists(a_column) && m_columns[a_column].GetAllData(a_values);
}

bool EAttTable::GetColumnData(int a_column, std::vector<CString> &a_values) const {
    return ColumnExists(a_column) && m_columns[a_column].GetAllData(a_values);
}

bool EAttTable::GetColumnData(int a_column, std::vector<unsigned char> &a_values) const {
    return ColumnExists(a_column) && m_columns[a_column].GetAllData(a_values);
}

bool EAttTable::SetColumnData(int a_column, const std::vector<int> &a_values) {
    return ColumnExists(a_column) && m_columns[a_column].SetAllData(a_values);
}

bool EAttTable::SetColumnData(int a_column, const std::vector<double> &a_values) {
    return ColumnExists(a_column) && m_columns[a_column].SetAllData(a_values);
}

bool EAttTable::SetColumnData(int a_column, const std::vector<CString> &a_values) {
    return ColumnExists(a_column) && m_columns[a_column].SetAllData(a_values);
}

bool EAttTable::SetColumnData(int a_column, const std::vector<unsigned char> &a_values) {
    return ColumnExists(a_column) && m_columns[a_column].SetAllData(a_values);
}

bool EAttTable::FillColumn(int a_column, int a_value) {
    return ColumnExists(a_column) && m_columns[a_column].Fill(a_value);
}

bool EAttTable::FillColumn(int a_column, double a_value) {
    return ColumnExists(a_column) && m_columns[a_column].Fill(a_value);
}

bool EAttTable::FillColumn(int a_column, const CString &a_value) {
    return ColumnExists(a_column) && m_columns[a_column].Fill(a_value);
}

void EAttTable::AddRow() {
    for (EColAtt &column : m_columns)
        column.AppendDefaultValue();
}

void EAttTable::AddRows(int a_count) {
    for (EColAtt &column : m_columns)
        column.AddRows(a_count);
}

bool EAttTable::DeleteRows(int a_first, int a_last) {
    const int last = a_last == -1 ? a_first : a_last;
    const int rows = GetNumRow();
    if (m_columns.empty() || a_first < 0 || last < a_first || last >= rows)
        return false;
    for (EColAtt &column : m_columns)
        column.DeleteRows(a_first, a_last);
    return true;
}

void EAttTable::DeleteAllRows() {
    for (EColAtt &column : m_columns)
        column.DeleteAllRows();
}

bool EAttTable::CopyRowTo(int a_row, EAttTable *a_destination, int a_destinationRow) const {
    bool all = true;
    for (const EColAtt &column : m_columns) {
        if (column.GetName() == "ID")
            continue;
        const int target = a_destination->ColumnIndexFromName(column.GetNameString());
        if (target < 0 || a_destination->m_columns[target].GetType() != column.GetType())
            continue;
        all = column.CopyValueTo(a_row, a_destination->m_columns[target], a_destinationRow) && all;
    }
    return all;
}

bool EAttTable::CopyColumnData(int a_column, EColAtt &a_destination) const {
    return ColumnExists(a_column) && m_columns[a_column].CopyValuesTo(a_destination);
}

bool EAttTable::CopyColumn(int a_column, EColAtt &a_destination) const {
    if (!ColumnExists(a_column))
        return false;
    a_destination = m_columns[a_column];
    return true;
}

void EAttTable::ReorderRows(const std::vector<int> &a_order) {
    const int rows = GetNumRow();
    if (a_order.empty() || static_cast<int>(a_order.size()) != rows)
        return;
    for (int old : a_order)
        if (old < 0 || old >= rows)
            return;
    // A column of another length than the table is left as it is.
    for (EColAtt &column : m_columns)
        if (column.GetNumData() == rows)
            column.CopyRowsByMap(column, a_order);
}

bool EAttTable::operator==(const EAttTable &a_other) const {
    if (GetNumCol() != a_other.GetNumCol())
        return false;
    for (int column = 0; column < GetNumCol(); ++column)
        if (!(m_columns[column] == a_other.m_columns[column]))
            return false;
    return true;
}

int EAttTable::GetRowFromKey(int a_column, int a_key) const {
    return CheckedColumn(a_column).GetRowFromKey(a_key);
}

int EAttTable::GetRowFromKey(int a_column, double a_key) const {
    return CheckedColumn(a_column).GetRowFromKey(a_key);
}

int EAttTable::GetRowFromKey(int a_column, const CString &a_key) const {
    return CheckedColumn(a_column).GetRowFromKey(a_key);
}

int EAttTable::GetRowFromKey(const char *a_columnName, int a_key) const {
    return GetRowFromKey(CheckedColumnIndex(a_columnName), a_key);
}

int EAttTable::GetRowFromKey(const char *a_columnName, double a_key) const {
    return GetRowFromKey(CheckedColumnIndex(a_columnName), a_key);
}

int EAttTable::GetRowFromKey(const char *a_columnName, const CString &a_key) const {
    return GetRowFromKey(CheckedColumnIndex(a_columnName), a_key);
}

bool EAttTable::IsColumnIndexed(int a_column) const { return CheckedColumn(a_column).IsIndexed(); }

bool EAttTable::IsColumnIndexed(const char *a_columnName) const {
    return IsColumnIndexed(CheckedColumnIndex(a_columnName));
}

bool EAttTable::GetIndexing(int a_column) const {
    return ColumnExists(a_column) && m_columns[a_column].GetIndexing();
}

bool EAttTable::GetIndexing(const char *a_columnName) const {
    return GetIndexing(ColumnIndexFromName(a_columnName));
}

void EAttTable::SetIndexing(int a_column, bool a_on) {
    if (ColumnExists(a_column))
        m_columns[a_column].SetIndexing(a_on);
}

void EAttTable::IndexColumn(int a_column) {
    if (ColumnExists(a_column))
        m_columns[a_column].RebuildIndex();
}

void EAttTable::IndexColumn(const char *a_columnName) {
    IndexColumn(ColumnIndexFromName(a_columnName));
}

void EAttTable::UnindexColumn(const char *a_columnName) {
    const int column = ColumnIndexFromName(a_columnName);
    if (ColumnExists(column))
        m_columns[column].DropIndex();
}

bool EAttTable::InsertRow(int a_position) {
    if (a_position < 0 || a_position > GetNumRow())
        return false;
    for (EColAtt &column : m_columns)
        column.InsertDefaultValue(a_position);
    return true;
}

} // namespace zyl
