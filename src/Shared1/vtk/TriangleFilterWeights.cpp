#include "Shared1/vtk/TriangleFilterWeights.h"

#include "zylng/geometry/geoms.h"
#include "zylng/geometry/gmPointInPolygon.h"

#include <vtkBitArray.h>
#include <vtkCellData.h>
#include <vtkDoubleArray.h>
#include <vtkFieldData.h>
#include <vtkIdList.h>
#include <vtkIdTypeArray.h>
#include <vtkIntArray.h>
#include <vtkPointData.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkUnsignedCharArray.h>

#include <algorithm>
#include <numeric>

namespace zyl {

namespace {

void Normalise(std::vector<double> &a_weights) {
    const double sum = std::accumulate(a_weights.begin(), a_weights.end(), 0.0);
    if (sum != 0.0)
        for (double &w : a_weights)
            w /= sum;
}

void EqualWeights(vtkIdList *a_cells, std::vector<double> &a_weights) {
    const vtkIdType n = a_cells->GetNumberOfIds();
    a_weights.assign(size_t(n), n > 0 ? 1.0 / double(n) : 0.0);
}

// Weights, then second weights, each halved; the list becomes the cells of
// both end points.
void JoinEndPoints(vtkIdList *a_cells, vtkIdList *a_scratch1, vtkIdList *a_scratch2,
                   std::vector<double> &a_weights, const std::vector<double> &a_weights2) {
    a_weights.insert(a_weights.end(), a_weights2.begin(), a_weights2.end());
    for (double &w : a_weights)
        w *= 0.5;
    a_cells->DeepCopy(a_scratch1);
    for (vtkIdType k = 0; k < a_scratch2->GetNumberOfIds(); ++k)
        a_cells->InsertNextId(a_scratch2->GetId(k));
}

template <class Array> Vptr<Array> Find(vtkFieldData *a_data, const char *a_name) {
    Array *array = Array::SafeDownCast(a_data->GetAbstractArray(a_name));
    if (array)
        array->Register(nullptr);
    return Vptr<Array>(array);
}

} // namespace

int RefinementLevels::Level(vtkIdType a_cell) const {
    if (levelsUChar)
        return levelsUChar->GetValue(a_cell);
    if (levelsInt)
        return levelsInt->GetValue(a_cell);
    return 0;
}

bool RemoveInactiveCells(vtkIdList *a_cells, vtkBitArray *a_activities) {
    if (!a_activities)
        return true;
    const vtkIdType n = a_cells->GetNumberOfIds();
    bool someActive = false, someInactive = false;
    for (vtkIdType k = 0; k < n; ++k)
        (a_activities->GetValue(a_cells->GetId(k)) ? someActive : someInactive) = true;
    if (someActive && someInactive) {
        for (vtkIdType k = 0; k < n; ++k)
            if (!a_activities->GetValue(a_cells->GetId(k)))
                a_cells->SetId(k, -1);
        a_cells->DeleteId(-1);
    }
    return someActive;
}

void GetRefinementRange(vtkIdList *a_cells, const RefinementLevels &a_levels, int &a_highest,
                        int &a_lowest) {
    const vtkIdType n = a_cells->GetNumberOfIds();
    a_highest = a_lowest = 0;
    if (!a_levels.Present() || n <= 1)
        return;
    a_highest = a_lowest = a_levels.Level(a_cells->GetId(0));
    for (vtkIdType k = 1; k < n; ++k) {
        const int level = a_levels.Level(a_cells->GetId(k));
        a_highest = std::max(a_highest, level);
        a_lowest = std::min(a_lowest, level);
    }
}

bool ComputeLevelWeights(vtkIdList *a_cells, const RefinementLevels &a_levels,
                         std::vector<double> &a_weights) {
    int highest, lowest;
    GetRefinementRange(a_cells, a_levels, highest, lowest);
    if (highest == lowest) {
        EqualWeights(a_cells, a_weights);
        return true;
    }
    if (highest == lowest + 1) {
        ComputeTransitionWeights(a_cells, a_levels, highest, lowest, a_weights);
        return true;
    }
    return false;
}

void ComputeTransitionWeights(vtkIdList *a_cells, const RefinementLevels &a_levels, int a_higher,
                              int a_lower, std::vector<double> &a_weights) {
    const vtkIdType n = a_cells->GetNumberOfIds();
    int fine = 0, coarse = 0;
    for (vtkIdType k = 0; k < n; ++k) {
        const int level = a_levels.Level(a_cells->GetId(k));
        if (level == a_higher)
            ++fine;
        else if (level == a_lower)
            ++coarse;
    }
    const double coarseWeight = fine == 2 && coarse == 1 ? 2.0 : 1.0;
    a_weights.resize(size_t(n));
    for (vtkIdType k = 0; k < n; ++k)
        a_weights[k] = a_levels.Level(a_cells->GetId(k)) == a_lower ? coarseWeight : 2.0;
    Normalise(a_weights);
}

void ComputePointWeights(vtkIdType a_point, vtkIdList *a_cells, const CellCenters &a_centers,
                         vtkPoints *a_points, std::vector<double> &a_weights) {
    if (a_cells->GetNumberOfIds() == 1)
        a_weights.assign(1, 1.0);
    else
        ComputeDistanceWeights(a_point, a_cells, a_centers, a_points, a_weights);
}

void ComputeDistanceWeights(vtkIdType a_point, vtkIdList *a_cells, const CellCenters &a_centers,
                            vtkPoints *a_points, std::vector<double> &a_weights) {
    a_weights.clear();
    const vtkIdType n = a_cells->GetNumberOfIds();
    if (n == 1) {
        a_weights.push_back(1.0);
        return;
    }
    bool allCentred = n >= 2;
    for (vtkIdType k = 0; k < n && allCentred; ++k)
        allCentred = a_centers.ids[a_cells->GetId(k)] != -1;
    if (!allCentred) {
        EqualWeights(a_cells, a_weights);
        return;
    }
    double p[3];
    a_points->GetPoint(a_point, p);
    a_weights.assign(size_t(n), 0.0);
    for (vtkIdType k = 0; k < n; ++k) {
        const Pt3d &c = a_centers.locations[a_cells->GetId(k)];
        const double d2 = (p[0] - c.x) * (p[0] - c.x) + (p[1] - c.y) * (p[1] - c.y);
        if (d2 == 0.0) {
            std::fill(a_weights.begin(), a_weights.end(), 0.0);
            a_weights[k] = 1.0;
            break;
        }
        a_weights[k] = 1.0 / d2;
    }
    Normalise(a_weights);
}

bool ComputeEdgeTransitionWeights(vtkPolyData *a_input, vtkIdType a_first, vtkIdType a_second,
                                  vtkIdList *a_cells, vtkIdList *a_scratch1, vtkIdList *a_scratch2,
                                  const RefinementLevels &a_levels, std::vector<double> &a_weights,
                                  std::vector<double> &a_weights2) {
    if (a_cells->GetNumberOfIds() < 2)
        return false;
    int highest, lowest;
    GetRefinementRange(a_cells, a_levels, highest, lowest);
    if (highest != lowest + 1)
        return false;
    a_input->GetPointCells(a_first, a_scratch1);
    ComputeTransitionWeights(a_scratch1, a_levels, highest, lowest, a_weights);
    a_input->GetPointCells(a_second, a_scratch2);
    ComputeTransitionWeights(a_scratch2, a_levels, highest, lowest, a_weights2);
    JoinEndPoints(a_cells, a_scratch1, a_scratch2, a_weights, a_weights2);
    return true;
}

void ComputeEdgeWeights(vtkPolyData *a_input, vtkIdType a_midside, vtkIdType a_first,
                        vtkIdType a_second, vtkIdList *a_cells, vtkIdList *a_scratch1,
                        vtkIdList *a_scratch2, const CellCenters &a_centers, vtkPoints *a_points,
                        std::vector<double> &a_weights, std::vector<double> &a_weights2) {
    const vtkIdType n = a_cells->GetNumberOfIds();
    if (n <= 2) {
        EqualWeights(a_cells, a_weights);
        return;
    }
    a_input->GetPointCells(a_first, a_scratch1);
    ComputeDistanceWeights(a_midside, a_scratch1, a_centers, a_points, a_weights);
    a_input->GetPointCells(a_second, a_scratch2);
    ComputeDistanceWeights(a_midside, a_scratch2, a_centers, a_points, a_weights2);
    JoinEndPoints(a_cells, a_scratch1, a_scratch2, a_weights, a_weights2);
}

double WeightedCellValue(vtkDataArray *a_values, vtkIdList *a_cells,
                         const std::vector<double> &a_weights) {
    double sum = 0.0, weights = 0.0;
    for (vtkIdType k = 0; k < a_cells->GetNumberOfIds(); ++k) {
        sum += a_values->GetTuple1(a_cells->GetId(k)) * a_weights[k];
        weights += a_weights[k];
    }
    return sum / weights;
}

SavedElevations ReadSavedElevations(vtkPolyData *a_input) {
    SavedElevations saved;
    if (!a_input || !a_input->GetPointData() || !a_input->GetCellData() || !a_input->GetFieldData())
        return saved;
    vtkFieldData *field = a_input->GetFieldData();
    saved.pointIndex = Find<vtkIdTypeArray>(a_input->GetPointData(), "ZYL:Index");
    saved.cellIndex = Find<vtkIdTypeArray>(a_input->GetCellData(), "ZYL:Index");
    saved.pointElevations = Find<vtkDoubleArray>(field, "ZYL:Point Elevation");
    saved.centerElevations = Find<vtkDoubleArray>(field, "ZYL:Center Elevation");
    saved.firstIds = Find<vtkIdTypeArray>(field, "ZYL:Midside 0");
    saved.secondIds = Find<vtkIdTypeArray>(field, "ZYL:Midside 1");
    saved.midsideElevations = Find<vtkDoubleArray>(field, "ZYL:Midside Elevation");
    saved.valid = saved.pointIndex && saved.cellIndex && saved.pointElevations &&
                  saved.centerElevations && saved.firstIds && saved.secondIds &&
                  saved.midsideElevations;
    return saved;
}

double FindMidsideElevation(const SavedElevations &a_saved, vtkIdType a_a, vtkIdType a_b) {
    const vtkIdType c = a_saved.pointIndex->GetValue(a_a);
    const vtkIdType d = a_saved.pointIndex->GetValue(a_b);
    const vtkIdType lo = std::min(c, d), hi = std::max(c, d);
    const vtkIdType *first = a_saved.firstIds->GetPointer(0);
    const vtkIdType *end = first + a_saved.firstIds->GetNumberOfTuples();
    const vtkIdType count = std::min(a_saved.secondIds->GetNumberOfTuples(),
                                     a_saved.midsideElevations->GetNumberOfTuples());
    for (const vtkIdType *k = std::lower_bound(first, end, lo); k != end && *k == lo; ++k) {
        const vtkIdType index = k - first;
        if (index < count && a_saved.secondIds->GetValue(index) == hi)
            return a_saved.midsideElevations->GetValue(index);
    }
    return 0.0;
}

bool ComputeCenterPoint(const std::vector<Pt3d> &a_corners, Pt3d &a_center) {
    const Pt3d centroid = gmComputePolygonCentroid(a_corners);
    a_center = Pt3d(centroid.x, centroid.y, 0.0);
    if (gmPointInPolygon2DWithTol(a_corners.data(), a_corners.size(), centroid.x, centroid.y,
                                  1e-9) != 1)
        return false;
    double z = 0.0;
    for (const Pt3d &p : a_corners)
        z += p.z;
    a_center.z = z / double(a_corners.size());
    return true;
}

} // namespace zyl
