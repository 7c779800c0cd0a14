#pragma once

#include "Shared1/mfc/spreadsheet/GridCellExtendedBase.h"

#include <optional>

namespace zyl {

// A cell holding a real number as its text, written by the program's number
// formatter with the cell's precision; text that reads as no number
// empties the cell.
class CGridCellFltCtrl : public CGridCellExtendedBase {
  public:
    void SetText(const std::string &text) override;
    // decimals -1 is automatic; maxDecimals 0 or more rounds to at most that
    // many decimals without trailing zeros and replaces decimals.
    void SetPrecision(int decimals, bool singlePrecision, int maxDecimals);
    // None empties the cell.
    void SetValue(std::optional<double> value);
    // An empty cell answers 0 when useDefault is set, else none.
    std::optional<double> GetValue(bool useDefault) const;

  private:
    int m_decimals = -1;
    int m_maxDecimals = -1;
    bool m_singlePrecision = false;
};

} // namespace zyl
