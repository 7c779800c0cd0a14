#include "zylng/ugrid/UGridUtils.h"

#include "Shared1/vtk/Vptr.h"

#include <vtkCellData.h>
#include <vtkCellType.h>
#include <vtkIdList.h>
#include <vtkIdTypeArray.h>
#include <vtkPointData.h>
#include <vtkPoints.h>
#include <vtkUnstructuredGrid.h>

namespace {

void EnsureIndexArray(vtkDataSetAttributes *a_data, vtkIdType a_count) {
    if (vtkIdTypeArray::SafeDownCast(a_data->GetArray("ZYL:Index")))
        return;
    zyl::Vptr<vtkIdTypeArray> index(vtkIdTypeArray::New());
    index->SetName("ZYL:Index");
    index->SetNumberOfValues(a_count);
    for (vtkIdType i = 0; i < a_count; ++i)
        index->SetValue(i, i);
    a_data->AddArray(index.Get());
}

} // namespace

bool ugBuildUGrid(vtkUnstructuredGrid *a_ugrid, const std::vector<Pt3d> &a_points,
                  const std::vector<int> &a_cells,
                  const std::shared_ptr<zyl::Observer> &a_observer) {
    if (!a_ugrid)
        return false;
    const vtkIdType numPoints = static_cast<vtkIdType>(a_points.size());
    zyl::Vptr<vtkPoints> points(vtkPoints::New());
    points->SetDataTypeToDouble();
    points->SetNumberOfPoints(numPoints);
    if (a_observer)
        a_observer->BeginOperation("Adding points...");
    for (vtkIdType i = 0; i < numPoints; ++i) {
        points->SetPoint(i, a_points[i].x, a_points[i].y, a_points[i].z);
        if (a_observer)
            a_observer->ReportProgress(double(i + 1) / double(numPoints));
    }
    a_ugrid->SetPoints(points.Get());

    if (a_observer)
        a_observer->BeginOperation("Adding cells...");
    const size_t size = a_cells.size();
    std::vector<vtkIdType> ids;
    size_t pos = 0;
    auto inRange = [numPoints](int a_id) { return a_id >= 0 && a_id < numPoints; };
    while (pos < size) {
        if (size - pos < 2)
            return false;
        const int type = a_cells[pos];
        const int count = a_cells[pos + 1];
        if (count < 0 || size_t(count) > size - pos - 2)
            return false;
        pos += 2;
        ids.assign(a_cells.begin() + pos, a_cells.begin() + pos + count);
        for (vtkIdType id : ids)
            if (!inRange(int(id)))
                return false;
        pos += count;
        if (type == VTK_POLYHEDRON) {
            // Faces: their count, then per face its point count and points.
            if (pos >= size)
                return false;
            std::vector<vtkIdType> faces{a_cells[pos++]};
            for (int f = 0; f < faces[0]; ++f) {
                if (pos >= size || a_cells[pos] < 0 || size_t(a_cells[pos]) > size - pos - 1)
                    return false;
                const int n = a_cells[pos++];
                faces.push_back(n);
                for (int k = 0; k < n; ++k, ++pos) {
                    if (!inRange(a_cells[pos]))
                        return false;
                    faces.push_back(a_cells[pos]);
                }
            }
            a_ugrid->InsertNextCell(type, count, ids.data(), faces[0], faces.data() + 1);
        } else {
            a_ugrid->InsertNextCell(type, count, ids.data());
        }
        if (a_observer)
            a_observer->ReportProgress(double(pos) / double(size));
    }
    a_ugrid->BuildLinks();
    EnsureIndexArray(a_ugrid->GetPointData(), numPoints);
    EnsureIndexArray(a_ugrid->GetCellData(), a_ugrid->GetNumberOfCells());
    return true;
}

void ugGetPoints(vtkUnstructuredGrid *a_ugrid, std::vector<Pt3d> &a_points) {
    a_points.clear();
    if (!a_ugrid)
        return;
    const vtkIdType n = a_ugrid->GetNumberOfPoints();
    a_points.resize(n);
    for (vtkIdType i = 0; i < n; ++i)
        a_ugrid->GetPoint(i, &a_points[i].x);
}

void ugGetCellsPointIndexes(vtkUnstructuredGrid *a_ugrid,
                            std::vector<std::vector<int>> &a_cellsPoints) {
    if (!a_ugrid)
        return;
    zyl::Vptr<vtkIdList> ids(vtkIdList::New());
    for (vtkIdType c = 0; c < a_ugrid->GetNumberOfCells(); ++c) {
        a_ugrid->GetCellPoints(c, ids.Get());
        std::vector<int> &cell = a_cellsPoints.emplace_back(ids->GetNumberOfIds());
        for (vtkIdType k = 0; k < ids->GetNumberOfIds(); ++k)
            cell[k] = int(ids->GetId(k));
    }
}

void ugGetCellPoints(vtkUnstructuredGrid *a_ugrid, int a_cellId, std::vector<Pt3d> &a_points) {
    a_points.clear();
    if (!a_ugrid || a_cellId < 0 || a_cellId >= a_ugrid->GetNumberOfCells())
        return;
    zyl::Vptr<vtkIdList> ids(vtkIdList::New());
    a_ugrid->GetCellPoints(a_cellId, ids.Get());
    a_points.resize(ids->GetNumberOfIds());
    for (vtkIdType k = 0; k < ids->GetNumberOfIds(); ++k)
        a_ugrid->GetPoint(ids->GetId(k), &a_points[k].x);
}
