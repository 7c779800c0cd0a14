#pragma once

#include "zylng/grid/Ijk.h"

namespace zyl {

// 1-based ids of structured-grid cells (or points). Numbering 0 lets j vary
// fastest, then i, then k; numbering 1 lets i vary fastest, then j, then k.
// Indexes out of range are logged as failed checks and give -1.
int Grid2d_IdFromIJ(int a_i, int a_j, int a_numI, int a_numJ, int a_numbering);
int IdFromIJK(int a_i, int a_j, int a_k, int a_numI, int a_numJ, int a_numK, int a_numbering);

// The inverse of IdFromIJK; the id and counts are not checked.
void Grid3d_IJKFromID(int a_id, int &a_i, int &a_j, int &a_k, int a_numI, int a_numJ,
                      int a_numbering);
Ijk Grid3d_IJKFromID(int a_id, const Ijk &a_nijk, int a_numbering);

// The neighbour across face 0..5 (i+1, i-1, j+1, j-1, k+1, k-1), or -1.
int AdjacentCell(int a_id, int a_face, const Ijk &a_nijk, int a_numbering);

} // namespace zyl
