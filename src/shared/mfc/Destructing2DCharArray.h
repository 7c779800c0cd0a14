#pragma once

#include <cstddef>
#include <vector>

namespace zyl {

// Rows of characters, each allocated on its own and zero-filled with room
// for a terminating zero, for C-style text tables (char **); the owner frees
// them when it goes.
class Destructing2DCharArray {
  public:
    Destructing2DCharArray(int count, std::size_t rowLength);
    ~Destructing2DCharArray();
    Destructing2DCharArray(const Destructing2DCharArray &) = delete;
    Destructing2DCharArray &operator=(const Destructing2DCharArray &) = delete;

    int Count() const { return static_cast<int>(m_rows.size()); }
    char *operator[](int row) { return m_rows[static_cast<std::size_t>(row)]; }
    // The rows as an array of row pointers.
    char **Rows() { return m_rows.data(); }

  private:
    std::vector<char *> m_rows;
};

} // namespace zyl
