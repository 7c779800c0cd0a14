#pragma once
// Filling and reading the VTK unstructured grids that carry grid cells.

#include "zylng/geometry/Pt.h"
#include "zylng/misc/Observer.h"

#include <memory>
#include <string>
#include <vector>

class vtkCellArray;
class vtkDoubleArray;
class vtkUnsignedCharArray;
class vtkUnstructuredGrid;

// Sets the points and inserts the cells of a VTK cell stream (type, count,
// point positions; a polyhedron carries its face stream), then numbers points
// and cells in "ZYL:Index" arrays. False when the grid is missing or the
// stream is malformed.
bool ugBuildUGrid(vtkUnstructuredGrid *a_ugrid, const std::vector<Pt3d> &a_points,
                  const std::vector<int> &a_cells,
                  const std::shared_ptr<zyl::Observer> &a_observer);
// What ugBuildUGrid does, for callers that made the VTK arrays themselves:
// the points (three doubles a tuple), the cell types and the cells. Announces
// and reports as ugBuildUGrid does for a stream without polyhedra. False when
// the grid is missing.
bool ugSetUGridArrays(vtkUnstructuredGrid *a_ugrid, vtkDoubleArray *a_points,
                      vtkUnsignedCharArray *a_types, vtkCellArray *a_cells,
                      const std::shared_ptr<zyl::Observer> &a_observer);
void ugGetPoints(vtkUnstructuredGrid *a_ugrid, std::vector<Pt3d> &a_points);
void ugGetCellsPointIndexes(vtkUnstructuredGrid *a_ugrid,
                            std::vector<std::vector<int>> &a_cellsPoints);
void ugGetCellPoints(vtkUnstructuredGrid *a_ugrid, int a_cellId, std::vector<Pt3d> &a_points);
