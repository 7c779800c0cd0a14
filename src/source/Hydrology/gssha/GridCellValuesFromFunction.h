#pragma once

#include <functional>

class fdgridrecord;
class functionrec;

// Evaluates the dataset over the cells of the grid (none: the active GSSHA
// grid), giving each id of an index map its own contour band, coloured from
// the palette when one is given. Holds only what is used so far: the call,
// which the GSSHA code answers through the hook.
void GridCellValuesFromFunction(functionrec *dataset, fdgridrecord *grid,
                                const unsigned char *palette);
std::function<void(functionrec *, fdgridrecord *, const unsigned char *)> &
GridCellValuesFromFunctionHook();
