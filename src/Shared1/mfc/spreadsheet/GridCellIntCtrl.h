#pragma once

#include "Shared1/mfc/spreadsheet/GridCellExtendedBase.h"

#include <optional>

namespace zyl {

// A cell holding a 32-bit integer as its text: what is typed is read as a
// number, clamped to the integer range and written back in the program's
// form; text without a leading integer leaves the old text.
class CGridCellIntCtrl : public CGridCellExtendedBase {
  public:
    void SetText(const std::string &text) override;
    // None empties the cell.
    void SetValue(std::optional<int> value);
    // An empty cell answers 0 when useDefault is set, else none.
    std::optional<int> GetValue(bool useDefault) const;
};

} // namespace zyl
