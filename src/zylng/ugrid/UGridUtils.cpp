#include "zylng/ugrid/UGridUtils.h"

#include "Shared1/vtk/Vptr.h"
#include "zylng/geometry/geoms.h"
#include "zylng/misc/ZyEnsure.h"

#include <vtkCellArray.h>
#include <vtkCellData.h>
#include <vtkCellType.h>
#include <vtkDoubleArray.h>
#include <vtkErrorCode.h>
#include <vtkIdList.h>
#include <vtkIdTypeArray.h>
#include <vtkPointData.h>
#include <vtkPoints.h>
#include <vtkUnsignedCharArray.h>
#include <vtkUnstructuredGrid.h>
#include <vtkXMLUnstructuredGridWriter.h>

#include <array>
#include <cstring>
#include <numeric>

namespace {
namespace ugutils {

const char *const kIndexName = "ZYL:Index";

void RenewIndexArray(vtkDataSetAttributes *a_data, vtkIdType a_count) {
    auto *existing = vtkIdTypeArray::SafeDownCast(a_data->GetArray(kIndexName));
    if (existing && existing->GetNumberOfTuples() == a_count)
        return;
    zyl::Vptr<vtkIdTypeArray> index(existing ? nullptr : vtkIdTypeArray::New());
    vtkIdTypeArray *array = existing ? existing : index.Get();
    array->SetNumberOfValues(a_count);
    if (a_count > 0) {
        vtkIdType *ids = array->GetPointer(0);
        std::iota(ids, ids + a_count, vtkIdType(0));
    }
    array->SetName(kIndexName);
    a_data->AddArray(array);
    a_data->SetActivePedigreeIds(kIndexName);
}

void Announce(const std::shared_ptr<zyl::Observer> &a_observer, const char *a_operation) {
    if (!a_observer)
        return;
    a_observer->BeginOperation(a_operation);
    a_observer->ReportProgress(0.0);
}

// The shape of a checked stream: its cells, their ids, whether it holds
// polyhedra.
struct StreamShape {
    vtkIdType numCells = 0, numIds = 0;
    bool polyhedra = false;
};

// False when a count runs past the stream's end or an index past the points.
bool CheckStream(const std::vector<int> &a_cells, vtkIdType a_numPoints, StreamShape &a_shape) {
    const size_t size = a_cells.size();
    auto idsInRange = [&](size_t a_pos, int a_count) {
        for (int k = 0; k < a_count; ++k)
            if (a_cells[a_pos + size_t(k)] < 0 || a_cells[a_pos + size_t(k)] >= a_numPoints)
                return false;
        return true;
    };
    for (size_t pos = 0; pos < size;) {
        if (size - pos < 2)
            return false;
        const int type = a_cells[pos], count = a_cells[pos + 1];
        pos += 2;
        if (count < 0)
            return false;
        if (type == VTK_POLYHEDRON) {
            a_shape.polyhedra = true;
            for (int f = 0; f < count; ++f) {
                if (pos >= size || a_cells[pos] < 0 || size_t(a_cells[pos]) > size - pos - 1)
                    return false;
                const int n = a_cells[pos++];
                if (!idsInRange(pos, n))
                    return false;
                pos += size_t(n);
            }
        } else {
            if (size_t(count) > size - pos || !idsInRange(pos, count))
                return false;
            pos += size_t(count);
            a_shape.numIds += count;
        }
        ++a_shape.numCells;
    }
    return true;
}

// Cell by cell, reporting the share of the stream read after each.
void InsertCellsOneByOne(vtkUnstructuredGrid *a_ugrid, const std::vector<int> &a_cells,
                         const std::shared_ptr<zyl::Observer> &a_observer) {
    const size_t size = a_cells.size();
    std::vector<vtkIdType> ids;
    for (size_t pos = 0; pos < size;) {
        const int type = a_cells[pos], count = a_cells[pos + 1];
        pos += 2;
        ids.clear();
        if (type == VTK_POLYHEDRON) {
            for (int f = 0; f < count; ++f) {
                const int n = a_cells[pos];
                ids.insert(ids.end(), a_cells.begin() + long(pos),
                           a_cells.begin() + long(pos) + n + 1);
                pos += size_t(n) + 1;
            }
        } else {
            ids.assign(a_cells.begin() + long(pos), a_cells.begin() + long(pos) + count);
            pos += size_t(count);
        }
        a_ugrid->InsertNextCell(type, count, ids.data());
        if (a_observer)
            a_observer->ReportProgress(double(pos) / double(size));
    }
}

// Plain cells as whole arrays.
void SetCellArrays(vtkUnstructuredGrid *a_ugrid, const std::vector<int> &a_cells,
                   const StreamShape &a_shape) {
    zyl::Vptr<vtkUnsignedCharArray> types(vtkUnsignedCharArray::New());
    zyl::Vptr<vtkIdTypeArray> offsets(vtkIdTypeArray::New());
    zyl::Vptr<vtkIdTypeArray> connectivity(vtkIdTypeArray::New());
    types->SetNumberOfValues(a_shape.numCells);
    offsets->SetNumberOfValues(a_shape.numCells + 1);
    connectivity->SetNumberOfValues(a_shape.numIds);
    unsigned char *type = types->GetPointer(0);
    vtkIdType *offset = offsets->GetPointer(0);
    vtkIdType *id = connectivity->GetPointer(0);
    *offset++ = 0;
    vtkIdType written = 0;
    for (size_t pos = 0; pos < a_cells.size();) {
        const int count = a_cells[pos + 1];
        *type++ = static_cast<unsigned char>(a_cells[pos]);
        for (int k = 0; k < count; ++k)
            *id++ = a_cells[pos + 2 + size_t(k)];
        written += count;
        *offset++ = written;
        pos += 2 + size_t(count);
    }
    zyl::Vptr<vtkCellArray> cells(vtkCellArray::New());
    cells->SetData(offsets.Get(), connectivity.Get());
    a_ugrid->SetCells(types.Get(), cells.Get());
}

void SetPointsFrom(vtkUnstructuredGrid *a_ugrid, vtkDoubleArray *a_coordinates) {
    zyl::Vptr<vtkPoints> points(vtkPoints::New());
    points->SetData(a_coordinates);
    a_ugrid->SetPoints(points.Get());
}

// Dimension of each VTK cell type code up to 67.
const std::array<unsigned char, 68> &CellDimensionTable() {
    static const std::array<unsigned char, 68> table = [] {
        std::array<unsigned char, 68> dims;
        dims.fill(3);
        for (int code : {0, 1, 2})
            dims[code] = 0;
        for (int code : {3, 4, 21, 35, 51, 60})
            dims[code] = 1;
        for (int code : {5, 6, 7, 8, 9, 22, 23, 28, 30, 34, 52, 53, 54, 61, 62, 63})
            dims[code] = 2;
        return dims;
    }();
    return table;
}

} // namespace ugutils
} // namespace

bool ugBuildUGrid(vtkUnstructuredGrid *a_ugrid, const std::vector<Pt3d> &a_points,
                  const std::vector<int> &a_cells,
                  const std::shared_ptr<zyl::Observer> &a_observer) {
    if (!a_ugrid)
        return false;
    const vtkIdType numPoints = static_cast<vtkIdType>(a_points.size());
    ugutils::StreamShape shape;
    if (!ugutils::CheckStream(a_cells, numPoints, shape))
        return false;
    ugutils::Announce(a_observer, "Adding points...");
    zyl::Vptr<vtkDoubleArray> coordinates(vtkDoubleArray::New());
    coordinates->SetNumberOfComponents(3);
    coordinates->SetNumberOfTuples(numPoints);
    if (a_observer) {
        for (vtkIdType i = 0; i < numPoints; ++i) {
            coordinates->SetTuple3(i, a_points[i].x, a_points[i].y, a_points[i].z);
            a_observer->ReportProgress(double(i + 1) / double(numPoints));
        }
    } else if (numPoints > 0) {
        // A Pt3d has the layout of three doubles: the points go in as one block.
        std::memcpy(coordinates->GetPointer(0), a_points.data(),
                    sizeof(double) * 3 * size_t(numPoints));
    }
    ugutils::SetPointsFrom(a_ugrid, coordinates.Get());
    ugutils::Announce(a_observer, "Adding cells...");
    if (a_observer || shape.polyhedra || a_ugrid->GetNumberOfCells() > 0)
        ugutils::InsertCellsOneByOne(a_ugrid, a_cells, a_observer);
    else
        ugutils::SetCellArrays(a_ugrid, a_cells, shape);
    a_ugrid->BuildLinks();
    ugAddIndexArrays(a_ugrid);
    return true;
}

bool ugSetUGridArrays(vtkUnstructuredGrid *a_ugrid, vtkDoubleArray *a_points,
                      vtkUnsignedCharArray *a_types, vtkCellArray *a_cells,
                      const std::shared_ptr<zyl::Observer> &a_observer) {
    if (!a_ugrid)
        return false;
    ugutils::Announce(a_observer, "Adding points...");
    ugutils::SetPointsFrom(a_ugrid, a_points);
    if (a_observer)
        a_observer->ReportProgress(1.0);
    ugutils::Announce(a_observer, "Adding cells...");
    a_ugrid->SetCells(a_types, a_cells);
    if (a_observer)
        a_observer->ReportProgress(1.0);
    a_ugrid->BuildLinks();
    ugAddIndexArrays(a_ugrid);
    return true;
}

void ugAddIndexArrays(vtkUnstructuredGrid *a_ugrid) {
    if (!a_ugrid || !a_ugrid->GetCellData())
        return;
    ugutils::RenewIndexArray(a_ugrid->GetCellData(), a_ugrid->GetNumberOfCells());
    if (a_ugrid->GetPointData())
        ugutils::RenewIndexArray(a_ugrid->GetPointData(), a_ugrid->GetNumberOfPoints());
}

void ugGetCellDimensionCounts(vtkUnstructuredGrid *a_vtuGrid, std::vector<int> &a_counts) {
    a_counts.assign(4, 0);
    ZY_ENSURE_TRUE_VOID(a_vtuGrid);
    const std::array<unsigned char, 68> &dimensions = ugutils::CellDimensionTable();
    for (vtkIdType c = 0; c < a_vtuGrid->GetNumberOfCells(); ++c) {
        const int type = a_vtuGrid->GetCellType(c);
        if (type >= 0 && type < int(dimensions.size()))
            ++a_counts[dimensions[size_t(type)]];
    }
}

bool ugWriteVtkXml(vtkUnstructuredGrid *a_vugrid, const std::string &a_fileName,
                   bool a_structureOnly) {
    ZY_ENSURE_TRUE(a_vugrid, false);
    zyl::Vptr<vtkUnstructuredGrid> copy(vtkUnstructuredGrid::New());
    if (a_structureOnly)
        copy->CopyStructure(a_vugrid);
    else
        copy->ShallowCopy(a_vugrid);
    zyl::Vptr<vtkXMLUnstructuredGridWriter> writer(vtkXMLUnstructuredGridWriter::New());
    writer->SetFileName(a_fileName.c_str());
    writer->SetInputData(copy.Get());
    writer->SetDataModeToAscii();
    writer->SetIdTypeToInt32();
    // The writer answers 1 also when it could not open the file.
    if (writer->Write() == 1 && writer->GetErrorCode() == vtkErrorCode::NoError)
        return true;
    ZY_LOG(ZY_SEVERITY::stackable, "Unable to write VTK file " + a_fileName);
    return false;
}

void ugGetPointLocations(vtkUnstructuredGrid *a_ugrid, std::vector<Pt3d> &a_points) {
    a_points.clear();
    if (!a_ugrid)
        return;
    const vtkIdType n = a_ugrid->GetNumberOfPoints();
    a_points.resize(size_t(n));
    for (vtkIdType i = 0; i < n; ++i)
        a_ugrid->GetPoint(i, &a_points[size_t(i)].x);
}

Pt3d ugGetPointLocation(vtkUnstructuredGrid *a_ugrid, int a_pointIdx) {
    Pt3d point;
    if (a_ugrid && a_pointIdx >= 0 && a_pointIdx < a_ugrid->GetNumberOfPoints())
        a_ugrid->GetPoint(a_pointIdx, &point.x);
    return point;
}

void ugGetAllCellPointIdxs(vtkUnstructuredGrid *a_ugrid, std::vector<std::vector<int>> &a_cells) {
    if (!a_ugrid)
        return;
    zyl::Vptr<vtkIdList> ids(vtkIdList::New());
    for (vtkIdType c = 0; c < a_ugrid->GetNumberOfCells(); ++c) {
        a_ugrid->GetCellPoints(c, ids.Get());
        std::vector<int> &cell = a_cells.emplace_back(size_t(ids->GetNumberOfIds()));
        for (vtkIdType k = 0; k < ids->GetNumberOfIds(); ++k)
            cell[size_t(k)] = int(ids->GetId(k));
    }
}

void ugGetCellPointLocations(vtkUnstructuredGrid *a_ugrid, int a_cellIdx,
                             std::vector<Pt3d> &a_points) {
    a_points.clear();
    if (!a_ugrid || a_cellIdx < 0 || a_cellIdx >= a_ugrid->GetNumberOfCells())
        return;
    zyl::Vptr<vtkIdList> ids(vtkIdList::New());
    a_ugrid->GetCellPoints(a_cellIdx, ids.Get());
    a_points.resize(size_t(ids->GetNumberOfIds()));
    for (vtkIdType k = 0; k < ids->GetNumberOfIds(); ++k)
        a_ugrid->GetPoint(ids->GetId(k), &a_points[size_t(k)].x);
}

Pt3d ugGetCellCentroid(vtkUnstructuredGrid *a_ugrid, int a_cellIdx) {
    std::vector<Pt3d> points;
    ugGetCellPointLocations(a_ugrid, a_cellIdx, points);
    Pt3d centroid;
    if (!points.empty()) {
        const Pt3d area = gmComputePolygonCentroid(points);
        centroid.x = area.x;
        centroid.y = area.y;
    }
    centroid.z = gmZRangeMidpoint(points);
    return centroid;
}
