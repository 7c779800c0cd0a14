#pragma once

#include <vector>

// The edges of one axis of a new 2-D grid.

// Cells from the base size `base`, each `bias` times the one before, until
// they reach the limit size `limit`; the rest of the length at the limit
// size, or evened out so that the sizes keep their trend. The edges start at
// 0; their count comes back.
int fdiGetCellSteps(double length, double base, double bias, double limit,
                    std::vector<double> &edges);
// `count` cells whose sizes grow by `bias` from one to the next, together
// `length` long from `begin`.
void fdiGetCellStepsViaNumcells(double length, double begin, double bias, int count,
                                std::vector<double> &edges);
