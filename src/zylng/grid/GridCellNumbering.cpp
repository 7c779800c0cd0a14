#include "zylng/grid/GridCellNumbering.h"

#include "zylng/misc/ZyEnsure.h"

namespace zyl {

int Grid2d_IdFromIJ(int a_i, int a_j, int a_numI, int a_numJ, int a_numbering) {
    ZY_ENSURE_TRUE(a_i <= a_numI && a_j <= a_numJ, -1);
    ZY_ENSURE_TRUE(a_i > 0 && a_j > 0, -1);
    if (a_numbering == 0)
        return a_j + a_numJ * (a_i - 1);
    if (a_numbering == 1)
        return a_i + a_numI * (a_j - 1);
    return -1;
}

int IdFromIJK(int a_i, int a_j, int a_k, int a_numI, int a_numJ, int a_numK, int a_numbering) {
    ZY_ENSURE_TRUE(a_i <= a_numI && a_j <= a_numJ && a_k <= a_numK, -1);
    ZY_ENSURE_TRUE(a_i > 0 && a_j > 0 && a_k > 0, -1);
    if (a_numbering == 0)
        return a_j + a_numJ * ((a_i - 1) + a_numI * (a_k - 1));
    if (a_numbering == 1)
        return a_i + a_numI * ((a_j - 1) + a_numJ * (a_k - 1));
    return -1;
}

void Grid3d_IJKFromID(int a_id, int &a_i, int &a_j, int &a_k, int a_numI, int a_numJ,
                      int a_numbering) {
    const int d = a_id - 1;
    if (a_numbering == 0) {
        a_i = (d / a_numJ) % a_numI + 1;
        a_j = d % a_numJ + 1;
        a_k = d / (a_numI * a_numJ) + 1;
    } else if (a_numbering == 1) {
        a_i = d % a_numI + 1;
        a_j = (d / a_numI) % a_numJ + 1;
        a_k = d / (a_numI * a_numJ) + 1;
    } else {
        a_i = 0;
        a_j = 0;
        a_k = -1;
    }
}

Ijk Grid3d_IJKFromID(int a_id, const Ijk &a_nijk, int a_numbering) {
    Ijk ijk(0, 0, 0);
    Grid3d_IJKFromID(a_id, ijk.i, ijk.j, ijk.k, a_nijk.i, a_nijk.j, a_numbering);
    return ijk;
}

int AdjacentCell(int a_id, int a_face, const Ijk &a_nijk, int a_numbering) {
    if (a_face < 0 || a_face > 5)
        return -1;
    Ijk ijk = Grid3d_IJKFromID(a_id, a_nijk, a_numbering);
    ijk[a_face / 2] += a_face % 2 == 0 ? 1 : -1;
    for (int axis = 0; axis < 3; ++axis)
        if (ijk[axis] < 1 || ijk[axis] > a_nijk[axis])
            return -1;
    return IdFromIJK(ijk.i, ijk.j, ijk.k, a_nijk.i, a_nijk.j, a_nijk.k, a_numbering);
}

} // namespace zyl
