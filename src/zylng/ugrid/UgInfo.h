#pragma once
// Counts, areas, volumes and cell kinds of an unstructured grid. Areas are
// those of triangles, triangle strips, pixels and quads, volumes those of
// tetrahedra and hexahedra; a grid with other cells gets a warning in the
// kernel log's other errors. Every function takes a null grid.

class vtkUnstructuredGrid;

int ugNumberOfPoints(vtkUnstructuredGrid *a_ugrid);
int ugNumberOfCells(vtkUnstructuredGrid *a_ugrid);
double ugTotalArea(vtkUnstructuredGrid *a_ugrid);
double ugTotalVolume(vtkUnstructuredGrid *a_ugrid);
// 0 when no cell is measured.
double ugAverageArea(vtkUnstructuredGrid *a_ugrid);
double ugAverageVolume(vtkUnstructuredGrid *a_ugrid);
// Each false for a grid without cells.
bool ugIs2dGrid(vtkUnstructuredGrid *a_ugrid);
bool ugIs3dGrid(vtkUnstructuredGrid *a_ugrid);
bool ugIsTriangularGrid(vtkUnstructuredGrid *a_ugrid);
bool ugIsQuadGrid(vtkUnstructuredGrid *a_ugrid);
