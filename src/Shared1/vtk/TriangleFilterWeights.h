#pragma once
// Which input cells give a triangle-filter point its elevation and cell data,
// with which weights; the saved elevations of an earlier save-mode run; and
// the centre point of a polygon.

#include "Shared1/vtk/Vptr.h"
#include "zylng/geometry/Pt.h"

#include <vector>

#include <vtkType.h>

class vtkBitArray;
class vtkDataArray;
class vtkDoubleArray;
class vtkIdList;
class vtkIdTypeArray;
class vtkIntArray;
class vtkPoints;
class vtkPolyData;
class vtkUnsignedCharArray;

namespace zyl {

// A cell's level comes from the unsigned-char array when present, else from
// the int array; with neither all cells are on one level.
struct RefinementLevels {
    vtkUnsignedCharArray *levelsUChar = nullptr;
    vtkIntArray *levelsInt = nullptr;
    int Level(vtkIdType a_cell) const;
    bool Present() const { return levelsUChar || levelsInt; }
};

// Per input cell the id of its centre point (-1 for none) and its location.
struct CellCenters {
    std::vector<vtkIdType> ids;
    std::vector<Pt3d> locations;
};

struct SavedElevations {
    bool valid = false;
    Vptr<vtkIdTypeArray> pointIndex;
    Vptr<vtkIdTypeArray> cellIndex;
    Vptr<vtkDoubleArray> pointElevations;
    Vptr<vtkDoubleArray> centerElevations;
    Vptr<vtkIdTypeArray> firstIds;
    Vptr<vtkIdTypeArray> secondIds;
    Vptr<vtkDoubleArray> midsideElevations;
};

// Drops the inactive cells when some are active (the list's order may
// change); true when some cell is active or there are no activities.
bool RemoveInactiveCells(vtkIdList *a_cells, vtkBitArray *a_activities);
void GetRefinementRange(vtkIdList *a_cells, const RefinementLevels &a_levels, int &a_highest,
                        int &a_lowest);
// False, weights untouched, when the levels are more than one apart.
bool ComputeLevelWeights(vtkIdList *a_cells, const RefinementLevels &a_levels,
                         std::vector<double> &a_weights);
void ComputeTransitionWeights(vtkIdList *a_cells, const RefinementLevels &a_levels, int a_higher,
                              int a_lower, std::vector<double> &a_weights);
void ComputePointWeights(vtkIdType a_point, vtkIdList *a_cells, const CellCenters &a_centers,
                         vtkPoints *a_points, std::vector<double> &a_weights);
void ComputeDistanceWeights(vtkIdType a_point, vtkIdList *a_cells, const CellCenters &a_centers,
                            vtkPoints *a_points, std::vector<double> &a_weights);
// For an edge between neighbouring levels: the level weights of the cells of
// each end point, halved; the cell list becomes those cells.
bool ComputeEdgeTransitionWeights(vtkPolyData *a_input, vtkIdType a_first, vtkIdType a_second,
                                  vtkIdList *a_cells, vtkIdList *a_scratch1, vtkIdList *a_scratch2,
                                  const RefinementLevels &a_levels, std::vector<double> &a_weights,
                                  std::vector<double> &a_weights2);
void ComputeEdgeWeights(vtkPolyData *a_input, vtkIdType a_midside, vtkIdType a_first,
                        vtkIdType a_second, vtkIdList *a_cells, vtkIdList *a_scratch1,
                        vtkIdList *a_scratch2, const CellCenters &a_centers, vtkPoints *a_points,
                        std::vector<double> &a_weights, std::vector<double> &a_weights2);
double WeightedCellValue(vtkDataArray *a_values, vtkIdList *a_cells,
                         const std::vector<double> &a_weights);
SavedElevations ReadSavedElevations(vtkPolyData *a_input);
// 0 when the edge was not saved.
double FindMidsideElevation(const SavedElevations &a_saved, vtkIdType a_a, vtkIdType a_b);
// True when the area centroid lies strictly inside the polygon; z is the
// corners' mean.
bool ComputeCenterPoint(const std::vector<Pt3d> &a_corners, Pt3d &a_center);

} // namespace zyl
