#include "Shared1/mfc/spreadsheet/GridCellFltCtrl.h"

#include "Shared1/mfc/spreadsheet/SpreadSheetJUVL.h"
#include "Shared1/num_util/NumberToString.h"

#include <cstdio>

namespace zyl {

void CGridCellFltCtrl::SetPrecision(int decimals, bool singlePrecision, int maxDecimals) {
    m_decimals = decimals;
    m_singlePrecision = singlePrecision;
    m_maxDecimals = maxDecimals;
}

void CGridCellFltCtrl::SetText(const std::string &text) {
    double value = 0;
    if (text.empty() || std::sscanf(text.c_str(), "%lf", &value) != 1) {
        CGridCell::SetText("");
        return;
    }
    if (m_singlePrecision) {
        float single = 0;
        std::sscanf(text.c_str(), "%f", &single);
        value = single;
    }
    SetValue(value);
}

void CGridCellFltCtrl::SetValue(std::optional<double> value) {
    if (!value) {
        CGridCell::SetText("");
        return;
    }
    unsigned flags = 0;
    if (m_maxDecimals >= 0)
        flags |= NUM_MAX_DECIMALS;
    if (m_singlePrecision)
        flags |= NUM_FLOAT;
    const int decimals = m_maxDecimals >= 0 ? m_maxDecimals : m_decimals;
    CGridCell::SetText(NumberToStdString(*value, decimals, m_singlePrecision ? 8 : 15, flags));
}

std::optional<double> CGridCellFltCtrl::GetValue(bool useDefault) const {
    double value = 0;
    if (GetText().empty() || std::sscanf(GetText().c_str(), "%lf", &value) != 1)
        return useDefault ? std::optional<double>(0.0) : std::nullopt;
    return m_singlePrecision ? double(float(value)) : value;
}

namespace {

const bool gridCellFltCtrlRegistered =
    (CSpreadSheetJUVL::RegisterTypedCellKind(
         COLTYPE_FLT,
         [](const CGridCellBase &plain, const ColType &type) {
             auto cell = std::make_unique<CGridCellFltCtrl>();
             cell->Assign(plain);
             if (const auto *real = dynamic_cast<const ColTypeFLT *>(&type))
                 cell->SetPrecision(real->m_precision, real->m_singlePrecision, real->m_decimals);
             return std::unique_ptr<CGridCellBase>(std::move(cell));
         }),
     true);

} // namespace

} // namespace zyl
