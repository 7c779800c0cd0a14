#pragma once
// What the cell gradients of a cell-centred 2-D grid read of the grid. Cells
// are numbered from 1, i counts columns and j rows (both from 1), and the
// grid's two axis orientation codes (±1 x, ±2 y, ±3 z) say which two
// coordinates its plan uses.

#include "zylng/geometry/Pt.h"

#include <span>
#include <vector>

class fdGradientGrid {
  public:
    virtual ~fdGradientGrid() = default;

    virtual bool IsCellCentred() const = 0;
    virtual void GetPlanDimensions(int &columns, int &rows) const = 0;
    virtual void GetOrientationCodes(int &iaxis, int &jaxis) const = 0;
    // The number of the cell at (i, j), by the grid's orientation codes.
    virtual int CellIndex(int i, int j) const = 0;
    virtual void GetCellIndices(int cell, int &i, int &j) const = 0;
    virtual bool IsCellActive(int cell) const = 0;
    virtual Pt3d GetCellCenter(int cell) const = 0;
    // A node's indices run from 1 to columns + 1 and rows + 1.
    virtual void GetNodeIndices(int node, int &i, int &j) const = 0;
    // The values of the active dataset that the grid holds, one per cell;
    // empty when it holds none.
    virtual std::span<const float> ActiveDatasetValues() const = 0;
    // The active dataset's values at its current time step, read from the
    // dataset's file; empty when there is none or it cannot be read.
    virtual std::vector<float> ReadActiveDatasetValues() const = 0;
};

// A point's coordinates in the grid's plan: (x, y), (x, z) or (y, z) as the
// absolute orientation codes add up to 3, 4 or 5.
Pt2d fdPlanPoint(const fdGradientGrid &grid, const Pt3d &point);
