#pragma once

#include <iosfwd>

namespace zyl {

// Three grid indexes (or three counts, then customarily named nijk).
class Ijk {
  public:
    Ijk(int a_i, int a_j, int a_k) : i(a_i), j(a_j), k(a_k) {}

    int &operator[](int a_position) { return a_position == 0 ? i : a_position == 1 ? j : k; }
    int operator[](int a_position) const { return a_position == 0 ? i : a_position == 1 ? j : k; }

    int i;
    int j;
    int k;
};

// Writes "i,j,k" as one piece, so a field width applies to the whole text.
std::ostream &operator<<(std::ostream &a_stream, const Ijk &a_ijk);

} // namespace zyl
