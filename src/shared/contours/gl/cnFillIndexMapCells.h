#pragma once

// Paints the current 2-D grid's index map: its active cells grouped by the
// id each carries, in ascending order of id, the k-th group in colour k of
// the active dataset's own contour options (the colours repeat past their
// end), blended by the record's transparency.
void cnFillIndexMapCells();
