#include "source/terrain/grid2d/fdActiveGrid.h"

#include "shared/datasets/fdgridrecord.h"
#include "source/terrain/grid2d/fdGridFrames.h"

namespace {

std::unique_ptr<fdgridrecord> &ActiveGridHolder() {
    static std::unique_ptr<fdgridrecord> grid;
    return grid;
}

} // namespace

fdgridrecord *fdGetActiveGrid() { return ActiveGridHolder().get(); }

fdgridrecord *fdSetActiveGrid(std::unique_ptr<fdgridrecord> grid) {
    daDelete2DGrid();
    ActiveGridHolder() = std::move(grid);
    fdCurrentGrid = ActiveGridHolder().get();
    return fdCurrentGrid;
}

void daDelete2DGrid() {
    // The record's teardown clears every pointer to it.
    ActiveGridHolder().reset();
}
