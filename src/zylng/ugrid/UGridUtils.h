#pragma once
// Filling and reading the VTK unstructured grids that carry grid cells and
// meshes, counting their cells by dimension and writing them as VTK XML files.

#include "zylng/geometry/Pt.h"
#include "zylng/misc/Observer.h"

#include <memory>
#include <string>
#include <vector>

class vtkCellArray;
class vtkDoubleArray;
class vtkUnsignedCharArray;
class vtkUnstructuredGrid;

// Sets the points and appends the cells of a VTK cell stream (type, point
// count, point positions; a polyhedron, type 42, gives its face count, then
// each face's point count and positions), builds the links and numbers points
// and cells in "ZYL:Index" arrays. An observer hears "Adding points..." and
// "Adding cells...", each followed by 0 and a fraction after every point or
// cell. False when the grid is missing or the stream is malformed.
bool ugBuildUGrid(vtkUnstructuredGrid *a_ugrid, const std::vector<Pt3d> &a_points,
                  const std::vector<int> &a_cells,
                  const std::shared_ptr<zyl::Observer> &a_observer);
// What ugBuildUGrid does, for callers that made the VTK arrays themselves:
// the points (three doubles a tuple), the cell types and the cells. Announces
// both steps as ugBuildUGrid does, each with the fractions 0 and 1 only.
// False when the grid is missing.
bool ugSetUGridArrays(vtkUnstructuredGrid *a_ugrid, vtkDoubleArray *a_points,
                      vtkUnsignedCharArray *a_types, vtkCellArray *a_cells,
                      const std::shared_ptr<zyl::Observer> &a_observer);
// Numbers the cells and the points 0 to n-1 in "ZYL:Index" id arrays, each the
// active pedigree ids of its data. An id array of the right length stays as
// it is; one of another length is refilled, an array of another type replaced.
void ugAddIndexArrays(vtkUnstructuredGrid *a_ugrid);
// The grid's cells of dimension 0, 1, 2 and 3; cell types above 67 count
// nowhere, and the quadratic polygon (36) counts as three-dimensional.
void ugGetCellDimensionCounts(vtkUnstructuredGrid *a_vtuGrid, std::vector<int> &a_counts);
// ASCII data with 32-bit ids; with a_structureOnly only points and cells, else
// the point and cell data too. False, and logged, when nothing was written.
bool ugWriteVtkXml(vtkUnstructuredGrid *a_vugrid, const std::string &a_fileName,
                   bool a_structureOnly);

void ugGetPointLocations(vtkUnstructuredGrid *a_ugrid, std::vector<Pt3d> &a_points);
Pt3d ugGetPointLocation(vtkUnstructuredGrid *a_ugrid, int a_pointIdx);
void ugGetCellPointLocations(vtkUnstructuredGrid *a_ugrid, int a_cellIdx,
                             std::vector<Pt3d> &a_points);
// Appends one list per cell; a_cells is not cleared first.
void ugGetAllCellPointIdxs(vtkUnstructuredGrid *a_ugrid, std::vector<std::vector<int>> &a_cells);
// x and y of the area centroid of the cell's points, z halfway between their
// smallest and largest z.
Pt3d ugGetCellCentroid(vtkUnstructuredGrid *a_ugrid, int a_cellIdx);
