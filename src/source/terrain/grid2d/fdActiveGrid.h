#pragma once

#include <memory>

class fdgridrecord;

// The program's one 2-D grid, owned here; `fdCurrentGrid` points to it.

fdgridrecord *fdGetActiveGrid();
// Deletes the active grid and makes the given one active; answers it.
fdgridrecord *fdSetActiveGrid(std::unique_ptr<fdgridrecord> grid);
// Deletes the active grid, leaving none.
void daDelete2DGrid();
