#include "source/display/se2DGridActivation.h"

#include "shared/datasets/fdgridrecord.h"
#include "source/terrain/grid2d/fdActiveGrid.h"
#include "source/terrain/grid2d/fdGridActivity.h"

namespace {

fdgridrecord *GridWithCells() {
    fdgridrecord *grid = fdGetActiveGrid();
    return grid && !grid->cells.empty() ? grid : nullptr;
}

void UnselectAndUnmark(const fdgridrecord &a_grid, bool &a_selected, int a_index) {
    a_selected = false;
    if (const auto &unmark = seUnmark2DGridElementHook())
        unmark(a_grid, a_index);
}

} // namespace

std::function<void(const fdgridrecord &, int)> &seUnmark2DGridElementHook() {
    static std::function<void(const fdgridrecord &, int)> hook;
    return hook;
}

void seActivateSelected2DGridCells() {
    fdgridrecord *grid = GridWithCells();
    if (!grid)
        return;
    if (grid->type == 1) {
        for (fdcellrec *cell : grid->cells)
            if (cell->selected)
                cell->active = true;
        if (const auto &interpolate = fdBackgroundInterpolationHook())
            interpolate(grid);
    } else {
        for (std::size_t k = 0; k < grid->nodes.size(); ++k)
            if (fdnoderec *node = grid->nodes[k]; node->selected) {
                node->active = true;
                fdActivateCellsOfNode(int(k) + 1);
                UnselectAndUnmark(*grid, node->selected, int(k) + 1);
            }
    }
    fdRefreshActivityLattice();
}

void seInactivateSelected2DGridCells() {
    fdgridrecord *grid = GridWithCells();
    if (!grid)
        return;
    if (grid->type == 1) {
        for (std::size_t k = 0; k < grid->cells.size(); ++k)
            if (fdcellrec *cell = grid->cells[k]; cell->selected) {
                cell->active = false;
                UnselectAndUnmark(*grid, cell->selected, int(k) + 1);
            }
    } else {
        for (std::size_t k = 0; k < grid->nodes.size(); ++k)
            if (fdnoderec *node = grid->nodes[k]; node->selected) {
                node->active = false;
                fdInactivateNodeCells(int(k) + 1);
                fdInactivateNodesWithoutActiveCells(int(k) + 1);
                UnselectAndUnmark(*grid, node->selected, int(k) + 1);
            }
    }
    fdRefreshActivityLattice();
}
