#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <span>
#include <type_traits>

namespace zyl::dem {

// A zeroed block of bytes, or null when memory runs out; released only by
// FreeZeroedBlock with the same size.
void *AllocateZeroedBlock(std::size_t a_bytes);
void FreeZeroedBlock(void *a_block, std::size_t a_bytes);

// A raster held as one contiguous column-major block; `grid[c][r]` is column
// c, row r. Empty until sized, so optional per-cell arrays cost nothing.
// The block comes zeroed from the system, so a DEM of hundreds of millions
// of cells costs no pass of its own to clear; elements start as all-zero
// bytes, and arrays of another start value are filled by their owner.
template <typename T> class DemColumns {
    static_assert(std::is_trivially_copyable_v<T>);

  public:
    DemColumns() = default;
    DemColumns(std::int32_t a_numCols, std::int32_t a_numRows)
        : m_numRows(static_cast<std::size_t>(a_numRows)),
          m_size(static_cast<std::size_t>(a_numCols) * static_cast<std::size_t>(a_numRows)) {
        if (m_size == 0)
            return;
        m_values =
            std::unique_ptr<T, FreeBlock>(static_cast<T *>(AllocateZeroedBlock(m_size * sizeof(T))),
                                          FreeBlock{m_size * sizeof(T)});
        if (!m_values)
            throw std::bad_alloc();
    }

    T *operator[](std::int32_t a_col) {
        return m_values.get() + static_cast<std::size_t>(a_col) * m_numRows;
    }
    const T *operator[](std::int32_t a_col) const {
        return m_values.get() + static_cast<std::size_t>(a_col) * m_numRows;
    }

    // The number of columns held; 0 when the array is not allocated.
    std::int32_t NumColumns() const {
        return m_numRows > 0 ? static_cast<std::int32_t>(m_size / m_numRows) : 0;
    }
    bool empty() const { return m_size == 0; }
    void clear() { *this = DemColumns(); }
    std::span<T> Values() { return {m_values.get(), m_size}; }
    std::span<const T> Values() const { return {m_values.get(), m_size}; }

  private:
    struct FreeBlock {
        std::size_t bytes = 0;
        void operator()(T *a_block) const { FreeZeroedBlock(a_block, bytes); }
    };

    std::size_t m_numRows = 0;
    std::size_t m_size = 0;
    std::unique_ptr<T, FreeBlock> m_values;
};

} // namespace zyl::dem
