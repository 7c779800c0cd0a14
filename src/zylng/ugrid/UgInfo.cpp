#include "zylng/ugrid/UgInfo.h"

#include "Shared1/vtk/Vptr.h"
#include "zylng/misc/ZyEnsure.h"
#include "zylng/ugrid/UGridUtils.h"

#include <vtkCellData.h>
#include <vtkCellQuality.h>
#include <vtkCellType.h>
#include <vtkDataArray.h>
#include <vtkDataSet.h>
#include <vtkUnstructuredGrid.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace {
namespace uginfo {

// VTK's quality measures of area and volume, and the cell types whose
// measure is taken: VTK gives some other types a value too.
const int kAreaMeasure = 1;
const int kVolumeMeasure = 30;
const std::initializer_list<int> kAreaCellTypes{VTK_TRIANGLE, VTK_TRIANGLE_STRIP, VTK_PIXEL,
                                                VTK_QUAD};
const std::initializer_list<int> kVolumeCellTypes{VTK_TETRA, VTK_HEXAHEDRON};

// The sum of the positive measures of the cells of the measured types and
// how many there were.
void MeasuredSum(vtkUnstructuredGrid *a_ugrid, int a_measure,
                 const std::initializer_list<int> &a_cellTypes, double &a_total, int &a_count) {
    a_total = 0.0;
    a_count = 0;
    ZY_ENSURE_TRUE_VOID(a_ugrid);
    zyl::Vptr<vtkUnstructuredGrid> copy(vtkUnstructuredGrid::New());
    copy->CopyStructure(a_ugrid);
    zyl::Vptr<vtkCellQuality> quality(vtkCellQuality::New());
    quality->SetInputData(copy.Get());
    quality->SetQualityMeasure(a_measure);
    quality->Update();
    vtkDataSet *output = quality->GetOutput();
    vtkDataArray *values =
        output && output->GetCellData() ? output->GetCellData()->GetArray("CellQuality") : nullptr;
    if (!values)
        return;
    for (vtkIdType c = 0; c < values->GetNumberOfTuples() && c < a_ugrid->GetNumberOfCells(); ++c) {
        const double value = values->GetComponent(c, 0);
        const int type = a_ugrid->GetCellType(c);
        bool measured = false;
        for (int cellType : a_cellTypes)
            measured = measured || type == cellType;
        if (measured && value > 0.0) {
            a_total += value;
            ++a_count;
        }
    }
}

// The measured sum and count, with the warning when cells were left out.
std::pair<double, int> WarnedSum(vtkUnstructuredGrid *a_ugrid, int a_measure,
                                 const std::initializer_list<int> &a_cellTypes,
                                 const char *a_warning) {
    double total = 0.0;
    int count = 0;
    MeasuredSum(a_ugrid, a_measure, a_cellTypes, total, count);
    if (count != ugNumberOfCells(a_ugrid))
        ZY_LOG(ZY_SEVERITY::stackable, a_warning);
    return {total, count};
}

double Average(const std::pair<double, int> &a_sum) {
    return a_sum.second > 0 ? a_sum.first / a_sum.second : 0.0;
}

bool AllCellsOfDimension(vtkUnstructuredGrid *a_ugrid, size_t a_dimension) {
    if (a_ugrid->GetNumberOfCells() == 0)
        return false;
    std::vector<int> cellDimensionCounts;
    ugGetCellDimensionCounts(a_ugrid, cellDimensionCounts);
    ZY_ENSURE_TRUE(cellDimensionCounts.size() == 4, false);
    return cellDimensionCounts[a_dimension] == a_ugrid->GetNumberOfCells();
}

bool AllCellsOfType(vtkUnstructuredGrid *a_ugrid, int a_type) {
    if (a_ugrid->GetNumberOfCells() == 0)
        return false;
    for (vtkIdType c = 0; c < a_ugrid->GetNumberOfCells(); ++c)
        if (a_ugrid->GetCellType(c) != a_type)
            return false;
    return true;
}

} // namespace uginfo
} // namespace

int ugNumberOfPoints(vtkUnstructuredGrid *a_ugrid) {
    ZY_ENSURE_TRUE(a_ugrid, 0);
    return static_cast<int>(a_ugrid->GetNumberOfPoints());
}

int ugNumberOfCells(vtkUnstructuredGrid *a_ugrid) {
    ZY_ENSURE_TRUE(a_ugrid, 0);
    return static_cast<int>(a_ugrid->GetNumberOfCells());
}

double ugTotalArea(vtkUnstructuredGrid *a_ugrid) {
    ZY_ENSURE_TRUE(a_ugrid, 0.0);
    return uginfo::WarnedSum(a_ugrid, uginfo::kAreaMeasure, uginfo::kAreaCellTypes,
                             "Total area only calculated for supported cell types.")
        .first;
}

double ugTotalVolume(vtkUnstructuredGrid *a_ugrid) {
    ZY_ENSURE_TRUE(a_ugrid, 0.0);
    return uginfo::WarnedSum(a_ugrid, uginfo::kVolumeMeasure, uginfo::kVolumeCellTypes,
                             "Total volume only calculated for supported cell types.")
        .first;
}

double ugAverageArea(vtkUnstructuredGrid *a_ugrid) {
    ZY_ENSURE_TRUE(a_ugrid, 0.0);
    return uginfo::Average(
        uginfo::WarnedSum(a_ugrid, uginfo::kAreaMeasure, uginfo::kAreaCellTypes,
                          "Average area only calculated for supported cell types."));
}

double ugAverageVolume(vtkUnstructuredGrid *a_ugrid) {
    ZY_ENSURE_TRUE(a_ugrid, 0.0);
    return uginfo::Average(
        uginfo::WarnedSum(a_ugrid, uginfo::kVolumeMeasure, uginfo::kVolumeCellTypes,
                          "Average volume only calculated for supported cell types."));
}

bool ugIs2dGrid(vtkUnstructuredGrid *a_ugrid) {
    ZY_ENSURE_TRUE(a_ugrid, false);
    return uginfo::AllCellsOfDimension(a_ugrid, 2);
}

bool ugIs3dGrid(vtkUnstructuredGrid *a_ugrid) {
    ZY_ENSURE_TRUE(a_ugrid, false);
    return uginfo::AllCellsOfDimension(a_ugrid, 3);
}

bool ugIsTriangularGrid(vtkUnstructuredGrid *a_ugrid) {
    ZY_ENSURE_TRUE(a_ugrid, false);
    return uginfo::AllCellsOfType(a_ugrid, VTK_TRIANGLE);
}

bool ugIsQuadGrid(vtkUnstructuredGrid *a_ugrid) {
    ZY_ENSURE_TRUE(a_ugrid, false);
    return uginfo::AllCellsOfType(a_ugrid, VTK_QUAD);
}
