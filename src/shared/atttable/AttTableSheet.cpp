#include "shared/atttable/AttTableSheet.h"

#include "Shared1/dataio/LineTokenReaders.h"
#include "Shared1/num_util/NumberToString.h"
#include "shared/xyseries/xySeries.h"

#include <algorithm>

namespace zyl {

namespace {

int attSheetOptionIndex(const EAttTableSheet::Options &a_options, const std::string &a_text) {
    const auto found = std::find(a_options.begin(), a_options.end(), a_text);
    return found == a_options.end() ? -1 : int(found - a_options.begin());
}

} // namespace

EAttTableSheet::EAttTableSheet(const EAttTable *a_source)
    : m_table(a_source ? a_source->Clone() : nullptr), m_owned(a_source != nullptr) {}

EAttTableSheet::~EAttTableSheet() {
    if (m_owned)
        delete m_table;
}

EAttTable EAttTableSheet::GetTable() const { return m_table ? *m_table : EAttTable(); }

void EAttTableSheet::AttachTable(EAttTable *a_table) {
    if (m_owned)
        delete m_table;
    m_table = a_table;
    m_owned = false;
}

int EAttTableSheet::Kind(int a_column) const {
    return m_table && m_table->ColumnExists(a_column) ? m_table->GetColumnSheetKind(a_column) : -1;
}

std::string EAttTableSheet::FormatDouble(int a_row, int a_column) const {
    double value = 0.0;
    if (!m_table || !m_table->GetCellData(a_row, a_column, value))
        return {};
    return NumberToCString(value, -1, 15, 0).GetString();
}

std::string EAttTableSheet::CellText(int a_row, int a_column, const Options &a_options) const {
    if (!m_table || !m_table->ColumnExists(a_column))
        return {};
    const int type = m_table->GetColumnType(a_column);
    int intValue = 0;
    std::string text;
    const bool isInt = type == COLATTINT && m_table->GetCellData(a_row, a_column, intValue);
    switch (Kind(a_column)) {
    case 0:
    case 1:
        return {};
    case 2:
        if (type == COLATTSTR && m_table->GetCellData(a_row, a_column, text))
            return text;
        return isInt && intValue >= 0 && intValue < int(a_options.size()) ? a_options[intValue]
                                                                          : std::string();
    case 4:
    case 5:
    case 8:
        return isInt ? std::to_string(intValue) : std::string();
    case 6:
        return type == COLATTDBL ? FormatDouble(a_row, a_column) : std::string();
    case 13:
        return isInt               ? std::to_string(intValue)
               : type == COLATTDBL ? FormatDouble(a_row, a_column)
                                   : std::string();
    default:
        if (isInt)
            return std::to_string(intValue);
        if (type == COLATTDBL)
            return FormatDouble(a_row, a_column);
        return type == COLATTSTR && m_table->GetCellData(a_row, a_column, text) ? text
                                                                                : std::string();
    }
}

bool EAttTableSheet::ReadInt(int a_row, int a_column, int &a_value) const {
    return m_table && m_table->GetCellData(a_row, a_column, a_value);
}

bool EAttTableSheet::ToggleState(int a_row, int a_column) const {
    int value = 0;
    return m_table && m_table->GetCellData(a_row, a_column, value) && (value & 0xff) != 0;
}

int EAttTableSheet::FunctionChoice(int a_row, int a_column, const Options &a_options) const {
    int choice = -1;
    for (int k = 0; m_table && k < int(a_options.size()); ++k) {
        int id = -1;
        std::string dataset;
        if (a_options[k] == "<transient>" && m_table->GetCellData(a_row, a_column + k, id) &&
            id != -1)
            choice = k;
        else if ((a_options[k] == "<TIN>" || a_options[k] == "<Raster>") &&
                 m_table->GetCellData(a_row, a_column + k, dataset) && !dataset.empty())
            choice = k;
    }
    return choice;
}

bool EAttTableSheet::WriteNumber(int a_row, int a_column, const std::string &a_text) {
    return WriteNumberToRows({a_row}, a_column, a_text);
}

bool EAttTableSheet::WriteNumberToRows(const std::vector<int> &a_rows, int a_column,
                                       const std::string &a_text) {
    if (!m_table || !m_table->ColumnExists(a_column))
        return false;
    std::string line = a_text;
    if (m_table->GetColumnType(a_column) == COLATTINT) {
        int value = 0;
        if (!daReadIntFromLine(line, value))
            return false;
        for (int row : a_rows)
            m_table->SetCellData(row, a_column, value);
        return true;
    }
    double value = 0.0;
    if (!daReadDoubleFromLine(line, value))
        return false;
    for (int row : a_rows)
        m_table->SetCellData(row, a_column, value);
    return true;
}

bool EAttTableSheet::WriteOption(int a_row, int a_column, const Options &a_options,
                                 const std::string &a_text) {
    const int index = attSheetOptionIndex(a_options, a_text);
    if (!m_table || index < 0)
        return false;
    if (m_table->GetColumnType(a_column) == COLATTINT)
        m_table->SetCellData(a_row, a_column, index);
    else
        m_table->SetCellData(a_row, a_column, a_text);
    return true;
}

void EAttTableSheet::WriteOptionToRows(const std::vector<int> &a_rows, int a_column,
                                       const Options &a_options, const std::string &a_text) {
    for (int row : a_rows)
        WriteOption(row, a_column, a_options, a_text);
}

bool EAttTableSheet::WriteText(int a_row, int a_column, const std::string &a_text) {
    return WriteTextToRows({a_row}, a_column, a_text);
}

bool EAttTableSheet::WriteTextToRows(const std::vector<int> &a_rows, int a_column,
                                     const std::string &a_text) {
    if (!m_table || !m_table->ColumnExists(a_column))
        return false;
    if (m_table->IsColumnSeries(a_column)) {
        std::string line = a_text;
        int id = -1;
        if (!daReadIntFromLine(line, id))
            return false;
        WriteIntToRows(a_rows, a_column, id);
        return true;
    }
    for (int row : a_rows)
        m_table->SetCellData(row, a_column, a_text);
    return true;
}

void EAttTableSheet::WriteIntToRows(const std::vector<int> &a_rows, int a_column, int a_value) {
    for (int row : a_rows)
        if (m_table)
            m_table->SetCellData(row, a_column, a_value);
}

int EAttTableSheet::SeriesId(int a_row, int a_column) const {
    int id = -1;
    return m_table && m_table->GetCellData(a_row, a_column, id) ? id : -1;
}

void EAttTableSheet::HandOutSeries(const std::vector<int> &a_rows, int a_column, int a_id) {
    if (!m_table)
        return;
    int handedOut = -1;
    for (int row : a_rows) {
        const int id = handedOut == -1 ? a_id : xyCopyCurve(handedOut);
        const int former = SeriesId(row, a_column);
        if (former != -1 && former != a_id)
            m_replacedCurves.push_back(former);
        m_table->SetCellData(row, a_column, id);
        handedOut = id;
    }
}

void EAttTableSheet::DeleteReplacedCurves() {
    for (int id : m_replacedCurves)
        xyDeleteCurve(id);
    m_replacedCurves.clear();
}

} // namespace zyl
