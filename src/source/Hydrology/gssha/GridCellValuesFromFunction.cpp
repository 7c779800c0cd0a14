#include "source/Hydrology/gssha/GridCellValuesFromFunction.h"

std::function<void(functionrec *, fdgridrecord *, const unsigned char *)> &
GridCellValuesFromFunctionHook() {
    static std::function<void(functionrec *, fdgridrecord *, const unsigned char *)> hook;
    return hook;
}

void GridCellValuesFromFunction(functionrec *dataset, fdgridrecord *grid,
                                const unsigned char *palette) {
    if (const auto &hook = GridCellValuesFromFunctionHook())
        hook(dataset, grid, palette);
}
