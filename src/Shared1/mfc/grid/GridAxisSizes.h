#pragma once

#include <cstdint>
#include <vector>

namespace zyl {

// The pixel sizes of a grid's rows (or columns) with their running sums in
// a Fenwick tree, so a position's row and a row's offset take no walk over
// the rows.
class CGridAxisSizes {
  public:
    int Count() const { return int(m_sizes.size()); }
    int Get(int index) const { return m_sizes[index]; }
    void Set(int index, int size);
    // New entries at the end get the size.
    void Resize(int count, int size);
    void Insert(int index, int size);
    void Erase(int index);
    // The sum of the sizes before index.
    std::int64_t Offset(int index) const;
    std::int64_t Total() const { return Offset(Count()); }
    // The first index whose span [offset, offset + size) holds position, or
    // Count() when position lies beyond the total; sizes of 0 hold nothing.
    int IndexAt(std::int64_t position) const;

  private:
    void Rebuild();

    std::vector<int> m_sizes;
    std::vector<std::int64_t> m_tree;
};

} // namespace zyl
