#pragma once

#include "source/terrain/dem/demrecord.h"

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace dem_edit_test {

// A DEM with cell centres 10 apart from (100, 200), given top row first:
// "." a NODATA cell, a number an active cell, a trailing "*" selected, a
// trailing "~" in a depression.
inline std::shared_ptr<zyl::dem::demrecord> GridDem(const std::vector<std::string> &a_rows,
                                                    const std::string &a_name = "d") {
    std::vector<std::vector<std::string>> tokens;
    for (const auto &row : a_rows) {
        std::istringstream words(row);
        tokens.emplace_back();
        for (std::string word; words >> word;)
            tokens.back().push_back(word);
    }
    const auto rows = static_cast<std::int32_t>(tokens.size());
    const auto cols = static_cast<std::int32_t>(tokens[0].size());
    auto dem = std::make_shared<zyl::dem::demrecord>(
        rows, cols, 100 + 10 * (cols - 1), 100, 200 + 10 * (rows - 1), 200, 10, 10, a_name, false);
    for (std::int32_t r = 0; r < rows; ++r) {
        for (std::int32_t c = 0; c < cols; ++c) {
            std::string word = tokens[rows - 1 - r][c];
            auto &cell = dem->cells[c][r];
            if (word.back() == '~') {
                cell.flags |= zyl::dem::kCellDepression;
                word.pop_back();
            }
            if (word.back() == '*') {
                cell.flags |= zyl::dem::kCellSelected;
                word.pop_back();
            }
            if (word != ".")
                cell.SetElevation(std::stof(word));
        }
    }
    return dem;
}

inline bool Selected(const zyl::dem::demcell &a_cell) {
    return (a_cell.flags & zyl::dem::kCellSelected) != 0;
}

} // namespace dem_edit_test
