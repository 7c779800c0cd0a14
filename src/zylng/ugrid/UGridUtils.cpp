#include "zylng/ugrid/UGridUtils.h"

#include "Shared1/vtk/Vptr.h"

#include <vtkCellArray.h>
#include <vtkCellData.h>
#include <vtkDoubleArray.h>
#include <vtkUnsignedCharArray.h>

#include <cstring>
#include <numeric>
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
    vtkIdType *ids = index->GetPointer(0);
    std::iota(ids, ids + a_count, vtkIdType(0));
    a_data->AddArray(index.Get());
}

// The steps both ways of filling share, in the order the observer sees them.
void SetPoints(vtkUnstructuredGrid *a_ugrid, vtkDoubleArray *a_coordinates,
               const std::shared_ptr<zyl::Observer> &a_observer) {
    if (a_observer)
        a_observer->BeginOperation("Adding points...");
    zyl::Vptr<vtkPoints> points(vtkPoints::New());
    points->SetData(a_coordinates);
    a_ugrid->SetPoints(points.Get());
    if (a_observer) {
        a_observer->ReportProgress(1.0);
        a_observer->BeginOperation("Adding cells...");
    }
}

void SetPlainCells(vtkUnstructuredGrid *a_ugrid, vtkUnsignedCharArray *a_types,
                   vtkCellArray *a_cells, const std::shared_ptr<zyl::Observer> &a_observer) {
    a_ugrid->SetCells(a_types, a_cells);
    if (a_observer)
        a_observer->ReportProgress(1.0);
}

void LinkAndNumber(vtkUnstructuredGrid *a_ugrid) {
    a_ugrid->BuildLinks();
    EnsureIndexArray(a_ugrid->GetPointData(), a_ugrid->GetNumberOfPoints());
    EnsureIndexArray(a_ugrid->GetCellData(), a_ugrid->GetNumberOfCells());
}

// Cells of a stream; plain cells go in as whole arrays, a stream with
// polyhedra cell by cell.
bool InsertCells(vtkUnstructuredGrid *a_ugrid, const std::vector<int> &a_cells,
                 vtkIdType a_numPoints, const std::shared_ptr<zyl::Observer> &a_observer) {
    const size_t size = a_cells.size();
    auto inRange = [a_numPoints](int a_id) { return a_id >= 0 && a_id < a_numPoints; };
    zyl::Vptr<vtkUnsignedCharArray> types(vtkUnsignedCharArray::New());
    zyl::Vptr<vtkIdTypeArray> offsets(vtkIdTypeArray::New());
    zyl::Vptr<vtkIdTypeArray> connectivity(vtkIdTypeArray::New());
    bool polyhedra = false;
    vtkIdType numCells = 0, numIds = 0;
    for (size_t pos = 0; pos < size;) {
        if (size - pos < 2)
            return false;
        const int type = a_cells[pos], count = a_cells[pos + 1];
        if (count < 0 || size_t(count) > size - pos - 2)
            return false;
        for (int k = 0; k < count; ++k)
            if (!inRange(a_cells[pos + 2 + k]))
                return false;
        pos += 2 + size_t(count);
        ++numCells;
        numIds += count;
        if (type == VTK_POLYHEDRON) {
            polyhedra = true;
            if (pos >= size)
                return false;
            const int faces = a_cells[pos++];
            for (int f = 0; f < faces; ++f) {
                if (pos >= size || a_cells[pos] < 0 || size_t(a_cells[pos]) > size - pos - 1)
                    return false;
                const int n = a_cells[pos++];
                for (int k = 0; k < n; ++k, ++pos)
                    if (!inRange(a_cells[pos]))
                        return false;
            }
        }
    }
    if (polyhedra) {
        std::vector<vtkIdType> ids, faces;
        for (size_t pos = 0; pos < size;) {
            const int type = a_cells[pos], count = a_cells[pos + 1];
            ids.assign(a_cells.begin() + pos + 2, a_cells.begin() + pos + 2 + count);
            pos += 2 + size_t(count);
            if (type == VTK_POLYHEDRON) {
                const int numFaces = a_cells[pos++];
                faces.clear();
                for (int f = 0; f < numFaces; ++f) {
                    const int n = a_cells[pos++];
                    faces.push_back(n);
                    faces.insert(faces.end(), a_cells.begin() + pos, a_cells.begin() + pos + n);
                    pos += size_t(n);
                }
                a_ugrid->InsertNextCell(type, count, ids.data(), numFaces, faces.data());
            } else {
                a_ugrid->InsertNextCell(type, count, ids.data());
            }
            if (a_observer)
                a_observer->ReportProgress(double(pos) / double(size));
        }
        return true;
    }
    types->SetNumberOfValues(numCells);
    offsets->SetNumberOfValues(numCells + 1);
    connectivity->SetNumberOfValues(numIds);
    unsigned char *type = types->GetPointer(0);
    vtkIdType *offset = offsets->GetPointer(0);
    vtkIdType *id = connectivity->GetPointer(0);
    *offset++ = 0;
    vtkIdType written = 0;
    for (size_t pos = 0; pos < size;) {
        const int count = a_cells[pos + 1];
        *type++ = static_cast<unsigned char>(a_cells[pos]);
        for (int k = 0; k < count; ++k)
            *id++ = a_cells[pos + 2 + k];
        written += count;
        *offset++ = written;
        pos += 2 + size_t(count);
    }
    zyl::Vptr<vtkCellArray> cells(vtkCellArray::New());
    cells->SetData(offsets.Get(), connectivity.Get());
    SetPlainCells(a_ugrid, types.Get(), cells.Get(), a_observer);
    return true;
}

} // namespace

bool ugBuildUGrid(vtkUnstructuredGrid *a_ugrid, const std::vector<Pt3d> &a_points,
                  const std::vector<int> &a_cells,
                  const std::shared_ptr<zyl::Observer> &a_observer) {
    if (!a_ugrid)
        return false;
    const vtkIdType numPoints = static_cast<vtkIdType>(a_points.size());
    // A Pt3d has the layout of three doubles: the points go in as one block.
    zyl::Vptr<vtkDoubleArray> coordinates(vtkDoubleArray::New());
    coordinates->SetNumberOfComponents(3);
    coordinates->SetNumberOfTuples(numPoints);
    if (numPoints > 0)
        std::memcpy(coordinates->GetPointer(0), a_points.data(),
                    sizeof(double) * 3 * size_t(numPoints));
    SetPoints(a_ugrid, coordinates.Get(), a_observer);
    if (!InsertCells(a_ugrid, a_cells, numPoints, a_observer))
        return false;
    LinkAndNumber(a_ugrid);
    return true;
}

bool ugSetUGridArrays(vtkUnstructuredGrid *a_ugrid, vtkDoubleArray *a_points,
                      vtkUnsignedCharArray *a_types, vtkCellArray *a_cells,
                      const std::shared_ptr<zyl::Observer> &a_observer) {
    if (!a_ugrid)
        return false;
    SetPoints(a_ugrid, a_points, a_observer);
    SetPlainCells(a_ugrid, a_types, a_cells, a_observer);
    LinkAndNumber(a_ugrid);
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
