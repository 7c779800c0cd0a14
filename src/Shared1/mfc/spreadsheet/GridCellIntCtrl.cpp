#include "Shared1/mfc/spreadsheet/GridCellIntCtrl.h"

#include "Shared1/mfc/spreadsheet/SpreadSheetJUVL.h"
#include "Shared1/num_util/NumberToString.h"

#include <climits>
#include <cstdio>

namespace zyl {

void CGridCellIntCtrl::SetText(const std::string &text) {
    const std::size_t start = text.find_first_not_of(" \t\n\r\f\v");
    if (start == std::string::npos) {
        CGridCell::SetText("");
        return;
    }
    const std::string trimmed = text.substr(start);
    double real = 0;
    if (std::sscanf(trimmed.c_str(), "%lf", &real) != 1)
        real = 0;
    if (real > double(INT_MAX)) {
        SetValue(INT_MAX);
        return;
    }
    if (real < double(INT_MIN)) {
        SetValue(INT_MIN);
        return;
    }
    int value = 0;
    if (std::sscanf(trimmed.c_str(), "%d", &value) == 1)
        SetValue(value);
}

void CGridCellIntCtrl::SetValue(std::optional<int> value) {
    CGridCell::SetText(value ? IntToStdString(*value, 0, 0, 0) : std::string());
}

std::optional<int> CGridCellIntCtrl::GetValue(bool useDefault) const {
    int value = 0;
    if (GetText().empty() || std::sscanf(GetText().c_str(), "%d", &value) != 1)
        return useDefault ? std::optional<int>(0) : std::nullopt;
    return value;
}

namespace {

const bool gridCellIntCtrlRegistered =
    (CSpreadSheetJUVL::RegisterTypedCellKind(COLTYPE_INT,
                                             [](const CGridCellBase &plain, const ColType &) {
                                                 auto cell = std::make_unique<CGridCellIntCtrl>();
                                                 cell->Assign(plain);
                                                 return std::unique_ptr<CGridCellBase>(
                                                     std::move(cell));
                                             }),
     true);

} // namespace

} // namespace zyl
