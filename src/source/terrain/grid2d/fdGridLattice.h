#pragma once

#include "zylng/geometry/Pt.h"

class fdgridrecord;
class functionrec;
struct fdgridframe;

// The lattice of a 2-D grid frame: the cells' values at the cell centres,
// and at the corner nodes and edge midpoints values estimated from the cells
// around them, so that a cell can be drawn with smoothly varying values.
// Positions (r, c) are 0-based from the top left; a 1-based cell (i, j) is
// position (2i - 1, 2j - 1).

// Empties the frame and unbinds it from its grid.
void fdResetGridFrame(fdgridframe *frame);
// Binds the frame to the grid, sizes its lattice and loads the grid's active
// and displayed datasets. `topRow` is the index of the row coordinate of the
// grid's top edge.
void fdAttachGridFrame(fdgridframe *frame, fdgridrecord *grid, int topRow);
// Loads the dataset (else the grid's active one) at the time (else the
// dataset's active step) into the lattice values.
void fdUpdateGridDisplayData(fdgridframe *frame, fdgridrecord *grid, const double *time = nullptr,
                             functionrec *dataset = nullptr);
// The elevations from the grid's displayed dataset, with their normals.
void fdUpdateElevationLattice(fdgridframe *frame, fdgridrecord *grid);
// The state codes from the cells' activity: one byte per cell in id order,
// else the grid's own cell records.
void fdInitLatticeStates(fdgridframe *frame, const unsigned char *activity,
                         const fdgridrecord *grid);
// After cells were activated or inactivated.
void fdReinitLattice(fdgridframe *frame, fdgridrecord *grid);
void fdComputeValueRange(fdgridframe *frame);
void fdComputeLatticeValue(fdgridframe *frame, int r, int c);
void fdComputeLatticeValues(fdgridframe *frame);
// Stores one cell's value and marks every estimate that reads it.
void fdSetCellValue(fdgridframe *frame, double value, int i, int j);
void fdUpdateDirtyLattice(fdgridframe *frame);
void fdComputeLatticeNormal(fdgridframe *frame, int r, int c);
void fdComputeLatticeNormals(fdgridframe *frame);

// z is the elevation at the position, 0 without elevations.
Pt3d fdLatticeLocation(const fdgridframe *frame, int r, int c);
Pt3d fdCellCenterLocation(const fdgridframe *frame, int i, int j);
Pt3d fdCellNodeLocation(const fdgridframe *frame, int i, int j);
double fdCellValue(const fdgridframe *frame, int i, int j);
double fdLatticeValue(const fdgridframe *frame, int r, int c);
// The state code; 0 outside the lattice.
int fdLatticeIsActive(const fdgridframe *frame, int r, int c);
