#pragma once

struct TinList;
struct tinrecord;

// TINs made from other objects.

// A new TIN at the head of the list, with an item, holding copies of the
// source's vertices (ids 1 to n, the source renumbered first) and triangles
// and the elevation dataset of the copies; null, with nothing left behind,
// when memory runs out.
tinrecord *tnCopyTin(tinrecord &source, TinList &list);
// Adds a copy of every source vertex's location to the target, even where
// the target has a vertex already.
void tnAddVerticesOfTin(tinrecord &target, const tinrecord &source);
// Fills the active TIN from the active scatter set, its points, scalar
// datasets and name, and triangulates it; false when the set has no points.
bool tnScatterToTin();
// Fills the active TIN from the active 2-D grid's cell centres (or nodes),
// z from the active step of its active scalar dataset and ids following the
// cells (nodes), with the grid's datasets; false, with the TIN unchanged,
// when that step cannot be read.
bool tnGridCellsToTin();
bool tnGridNodesToTin();
