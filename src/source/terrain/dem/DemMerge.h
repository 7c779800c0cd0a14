#pragma once

#include <memory>
#include <vector>

namespace zyl::dem {
class demrecord;
}

// The least spacing of the DEMs, proposed as the merged DEM's cell size; 0
// without DEMs.
double dmiMergeProposedCellSize(const std::vector<std::shared_ptr<zyl::dem::demrecord>> &a_dems);
// A new DEM over the union of the DEMs at the cell size: each cell takes the
// bilinear elevation of the finest DEM with an active cell there. With
// a_addToList it joins the DEM list, with a tree item, as the active DEM.
// Empty without DEMs or with a cell size the extents cannot hold.
std::shared_ptr<zyl::dem::demrecord>
dmiMergeDemsAtCellSize(const std::vector<std::shared_ptr<zyl::dem::demrecord>> &a_dems,
                       double a_cellSize, bool a_addToList);
