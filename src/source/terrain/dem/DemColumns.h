#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zyl::dem {

// A raster held as one contiguous column-major block; `grid[c][r]` is column
// c, row r. Empty until sized, so optional per-cell arrays cost nothing.
template <typename T> class DemColumns {
  public:
    DemColumns() = default;
    DemColumns(std::int32_t a_numCols, std::int32_t a_numRows, const T &a_value = T{})
        : m_numRows(a_numRows),
          m_values(static_cast<std::size_t>(a_numCols) * static_cast<std::size_t>(a_numRows),
                   a_value) {}

    T *operator[](std::int32_t a_col) {
        return m_values.data() + static_cast<std::size_t>(a_col) * m_numRows;
    }
    const T *operator[](std::int32_t a_col) const {
        return m_values.data() + static_cast<std::size_t>(a_col) * m_numRows;
    }

    // The number of columns held; 0 when the array is not allocated.
    std::int32_t NumColumns() const {
        return m_numRows > 0 ? static_cast<std::int32_t>(m_values.size() / m_numRows) : 0;
    }
    bool empty() const { return m_values.empty(); }
    void clear() {
        m_values.clear();
        m_values.shrink_to_fit();
        m_numRows = 0;
    }
    std::vector<T> &Values() { return m_values; }
    const std::vector<T> &Values() const { return m_values; }

  private:
    std::size_t m_numRows = 0;
    std::vector<T> m_values;
};

} // namespace zyl::dem
