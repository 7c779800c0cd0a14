#include "Shared1/vtk/TriangleFilter.h"

#include "Shared1/errorstack/ErrorStack.h"
#include "Shared1/vtk/TriangleFilterWeights.h"
#include "Shared1/vtk/Vptr.h"

#include <vtkBitArray.h>
#include <vtkCellArray.h>
#include <vtkCellData.h>
#include <vtkDoubleArray.h>
#include <vtkFieldData.h>
#include <vtkIdList.h>
#include <vtkIdTypeArray.h>
#include <vtkInformation.h>
#include <vtkInformationVector.h>
#include <vtkIntArray.h>
#include <vtkObjectFactory.h>
#include <vtkPointData.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolygon.h>
#include <vtkTriangleStrip.h>
#include <vtkUnsignedCharArray.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace zyl {

vtkStandardNewMacro(TriangleFilter);

namespace {

struct TriEdge {
    vtkIdType first;
    vtkIdType second;
    vtkIdType cell = -1;
    vtkIdType midside = -1;
    bool operator<(const TriEdge &a_other) const {
        return std::int32_t(first) != std::int32_t(a_other.first)
                   ? std::int32_t(first) < std::int32_t(a_other.first)
                   : std::int32_t(second) < std::int32_t(a_other.second);
    }
};

// A per-cell array counts only when it has a value for every input cell.
template <class Array> Array *CellArray(vtkCellData *a_data, const char *a_name, vtkIdType a_n) {
    Array *array = Array::SafeDownCast(a_data->GetAbstractArray(a_name));
    return array && array->GetNumberOfTuples() >= a_n ? array : nullptr;
}

Vptr<vtkIdTypeArray> NewSourceArray(const char *a_name, vtkIdType a_size) {
    Vptr<vtkIdTypeArray> array(vtkIdTypeArray::New());
    array->SetName(a_name);
    array->Allocate(a_size, 1000);
    return array;
}

// The "ZYL:Index" value of an input point, or its id, narrowed to 32 bits.
vtkIdType SourcePointOf(vtkIdTypeArray *a_index, vtkIdType a_point) {
    return std::int32_t(a_index ? a_index->GetValue(a_point) : a_point);
}

} // namespace

void TriangleFilter::PrintSelf(ostream &a_os, vtkIndent a_indent) {
    Superclass::PrintSelf(a_os, a_indent);
    a_os << a_indent << "Pass Verts: " << (PassVerts ? "On" : "Off") << "\n";
    a_os << a_indent << "Pass Lines: " << (PassLines ? "On" : "Off") << "\n";
}

int TriangleFilter::RequestData(vtkInformation *, vtkInformationVector **a_inputVector,
                                vtkInformationVector *a_outputVector) {
    vtkPolyData *input = vtkPolyData::GetData(a_inputVector[0], 0);
    vtkPolyData *output = vtkPolyData::GetData(a_outputVector, 0);
    if (!input || !output)
        return 1;

    // 1. Mode.
    Vptr<vtkPolyData> scratch;
    vtkPolyData *target = output;
    if (SaveElevations) {
        BuildPointSource = Midsides = CenterPoints = 1;
        scratch = vtkPolyData::New();
        target = scratch.Get();
        // The output gets its own points so that the input keeps its z values.
        output->ShallowCopy(input);
        if (input->GetPoints()) {
            Vptr<vtkPoints> points(vtkPoints::New());
            points->DeepCopy(input->GetPoints());
            output->SetPoints(points.Get());
        }
    }

    // 2. Setup.
    const vtkIdType numCells = input->GetNumberOfCells();
    vtkCellData *inCD = input->GetCellData();
    vtkPointData *inPD = input->GetPointData();
    vtkCellData *outCD = target->GetCellData();
    vtkPointData *outPD = target->GetPointData();
    Vptr<vtkPoints> newPts(vtkPoints::New());
    if (input->GetPoints())
        newPts->DeepCopy(input->GetPoints());
    else
        newPts->SetDataTypeToDouble();
    const vtkIdType numInputPts = input->GetPoints() ? newPts->GetNumberOfPoints() : 0;
    std::vector<vtkIdType> pointOrigin;
    pointOrigin.reserve(size_t(numCells));
    vtkIdTypeArray *pointIndex = vtkIdTypeArray::SafeDownCast(inPD->GetAbstractArray("ZYL:Index"));
    if (pointIndex && pointIndex->GetNumberOfTuples() < numInputPts)
        pointIndex = nullptr;

    // 3. Point sources of the input points.
    Vptr<vtkIdTypeArray> sourceType, source1, source2;
    if (BuildPointSource) {
        sourceType = NewSourceArray("ZYL:Point Source Type", numInputPts);
        source1 = NewSourceArray("ZYL:Point Source 1", numInputPts);
        source2 = NewSourceArray("ZYL:Point Source 2", numInputPts);
        for (vtkIdType i = 0; i < numInputPts; ++i) {
            sourceType->InsertNextValue(0);
            source1->InsertNextValue(SourcePointOf(pointIndex, i));
            source2->InsertNextValue(-1);
        }
    }
    auto addSource = [&](vtkIdType a_type, vtkIdType a_one, vtkIdType a_two) {
        if (!BuildPointSource)
            return;
        sourceType->InsertNextValue(a_type);
        source1->InsertNextValue(a_one);
        source2->InsertNextValue(a_two);
    };

    // 4. More setup.
    CellCenters centers;
    centers.ids.assign(size_t(numCells), -1);
    centers.locations.assign(size_t(numCells), Pt3d());
    outCD->CopyAllocate(inCD, numCells, 1000);
    RefinementLevels levels;
    levels.levelsUChar = CellArray<vtkUnsignedCharArray>(inCD, "ZYL:Refinement Level", numCells);
    if (!levels.levelsUChar)
        levels.levelsInt = CellArray<vtkIntArray>(inCD, "ZYL:Refinement Level", numCells);
    vtkDataArray *elevations = CellArray<vtkDataArray>(inCD, "ZYL:Elevations", numCells);
    if (elevations && elevations->GetNumberOfComponents() != 1)
        elevations = nullptr;
    vtkBitArray *activities =
        elevations ? CellArray<vtkBitArray>(inCD, "ZYL:Elevation Activities", numCells) : nullptr;
    vtkIdType c = 0;
    bool cancelled = false;

    // 5. Progress and cancelling, checked before each cell.
    const vtkIdType interval = numCells / 100 + 1;
    auto checkProgress = [&]() {
        if (c % interval == 0) {
            UpdateProgress(float(c) / float(numCells));
            cancelled = GetAbortExecute() != 0;
        }
    };

    vtkIdType npts;
    const vtkIdType *pts;

    // 6. Vertex cells.
    vtkCellArray *inVerts = input->GetVerts();
    if (inVerts && inVerts->GetNumberOfCells() > 0) {
        if (PassVerts) {
            vtkIdType newId = target->GetNumberOfCells();
            Vptr<vtkCellArray> verts(vtkCellArray::New());
            for (inVerts->InitTraversal(); !cancelled && inVerts->GetNextCell(npts, pts); ++c) {
                checkProgress();
                for (vtkIdType k = 0; k < npts; ++k) {
                    verts->InsertNextCell(1, pts + k);
                    outCD->CopyData(inCD, c, newId++);
                }
            }
            target->SetVerts(verts.Get());
        } else {
            c += inVerts->GetNumberOfCells();
        }
    }

    // 7. Line cells.
    vtkCellArray *inLines = input->GetLines();
    if (inLines && inLines->GetNumberOfCells() > 0) {
        if (PassLines) {
            vtkIdType newId = target->GetNumberOfCells();
            Vptr<vtkCellArray> lines(vtkCellArray::New());
            for (inLines->InitTraversal(); !cancelled && inLines->GetNextCell(npts, pts); ++c) {
                checkProgress();
                for (vtkIdType k = 0; k + 1 < npts; ++k) {
                    lines->InsertNextCell(2, pts + k);
                    outCD->CopyData(inCD, c, newId++);
                }
            }
            target->SetLines(lines.Get());
        } else {
            c += inLines->GetNumberOfCells();
        }
    }

    // 8. Polygons.
    std::vector<TriEdge> edges;
    auto findEdge = [&edges](vtkIdType a_a, vtkIdType a_b) {
        const TriEdge key{std::min(a_a, a_b), std::max(a_a, a_b)};
        auto it = std::lower_bound(edges.begin(), edges.end(), key);
        if (it == edges.end() || key < *it)
            it = edges.insert(it, key);
        return it - edges.begin();
    };
    vtkCellArray *inPolys = input->GetPolys();
    Vptr<vtkCellArray> polys;
    if (!cancelled && inPolys && inPolys->GetNumberOfCells() > 0) {
        vtkIdType newId = target->GetNumberOfCells();
        polys = vtkCellArray::New();
        target->SetPolys(polys.Get());
        Vptr<vtkPolygon> polygon(vtkPolygon::New());
        Vptr<vtkIdList> triangles(vtkIdList::New());
        triangles->Allocate(512);
        // 8.1 The edges of the polygons, sorted.
        if (Midsides) {
            for (inPolys->InitTraversal(); inPolys->GetNextCell(npts, pts);)
                for (vtkIdType k = 0; k < npts; ++k) {
                    const vtkIdType a = pts[k], b = pts[(k + 1) % npts];
                    if (a != b)
                        edges.push_back({std::min(a, b), std::max(a, b)});
                }
            std::sort(edges.begin(), edges.end());
            edges.erase(std::unique(edges.begin(), edges.end(),
                                    [](const TriEdge &a_a, const TriEdge &a_b) {
                                        return !(a_a < a_b) && !(a_b < a_a);
                                    }),
                        edges.end());
        }
        std::vector<Pt3d> corners;
        std::vector<vtkIdType> ids;
        for (inPolys->InitTraversal(); !cancelled && inPolys->GetNextCell(npts, pts); ++c) {
            checkProgress();
            // 8.2 Corners, with midside points between them.
            corners.clear();
            ids.clear();
            for (vtkIdType k = 0; k < npts; ++k) {
                Pt3d p;
                input->GetPoint(pts[k], &p.x);
                corners.push_back(p);
                ids.push_back(pts[k]);
                if (!Midsides || pts[k] == pts[(k + 1) % npts])
                    continue;
                const vtkIdType a = pts[k], b = pts[(k + 1) % npts];
                TriEdge &edge = edges[findEdge(a, b)];
                if (edge.midside == -1) {
                    double pa[3], pb[3];
                    input->GetPoint(a, pa);
                    input->GetPoint(b, pb);
                    edge.midside = newPts->InsertNextPoint((pa[0] + pb[0]) / 2, (pa[1] + pb[1]) / 2,
                                                           (pa[2] + pb[2]) / 2);
                    edge.cell = c;
                    pointOrigin.push_back(-1);
                    addSource(2, SourcePointOf(pointIndex, a), SourcePointOf(pointIndex, b));
                }
                ids.push_back(edge.midside);
            }
            const vtkIdType m = vtkIdType(ids.size());
            auto addTriangle = [&](vtkIdType a_a, vtkIdType a_b, vtkIdType a_c) {
                const vtkIdType tri[3] = {a_a, a_b, a_c};
                polys->InsertNextCell(3, tri);
                outCD->CopyData(inCD, c, newId++);
            };
            if (!CenterPoints) {
                // 8.5 The polygon passes whole.
                polys->InsertNextCell(m, ids.data());
                outCD->CopyData(inCD, c, newId++);
                continue;
            }
            // 8.3 A fan about the centre point where one can be placed.
            if (m != 3) {
                double normal[3] = {0, 0, 0};
                vtkPolygon::ComputeNormal(newPts.Get(), int(m), ids.data(), normal);
                Pt3d center;
                if (std::fabs(normal[2]) >= 0.001 && ComputeCenterPoint(corners, center)) {
                    const vtkIdType centerId =
                        newPts->InsertNextPoint(center.x, center.y, center.z);
                    pointOrigin.push_back(c);
                    centers.ids[c] = centerId;
                    centers.locations[c] = center;
                    addSource(1, c, -1);
                    for (vtkIdType i = 0; i < m; ++i)
                        addTriangle(ids[i], ids[(i + 1) % m], centerId);
                    continue;
                }
            }
            // 8.4 Otherwise VTK's triangulation; a failed one falls back to a
            // fan about the first point, and a polygon of fewer than three
            // points is dropped.
            if (m < 3) {
                ErrorStack::Instance().AddError(("Triangle filter: polygon " + std::to_string(c) +
                                                 " has fewer than three points and was left out.")
                                                    .c_str());
                continue;
            }
            polygon->GetPointIds()->SetNumberOfIds(m);
            polygon->GetPoints()->SetNumberOfPoints(m);
            for (vtkIdType i = 0; i < m; ++i) {
                polygon->GetPointIds()->SetId(i, ids[i]);
                polygon->GetPoints()->SetPoint(i, newPts->GetPoint(ids[i]));
            }
            triangles->Reset();
            if (polygon->Triangulate(triangles.Get()) && triangles->GetNumberOfIds() % 3 == 0 &&
                triangles->GetNumberOfIds() > 0) {
                for (vtkIdType t = 0; t + 2 < triangles->GetNumberOfIds(); t += 3)
                    addTriangle(ids[triangles->GetId(t)], ids[triangles->GetId(t + 1)],
                                ids[triangles->GetId(t + 2)]);
            } else {
                for (vtkIdType i = 1; i + 1 < m; ++i)
                    addTriangle(ids[0], ids[i], ids[i + 1]);
            }
        }
    }

    // 9. Triangle strips.
    vtkCellArray *inStrips = input->GetStrips();
    if (!cancelled && inStrips && inStrips->GetNumberOfCells() > 0) {
        vtkIdType newId = target->GetNumberOfCells();
        if (!polys) {
            polys = vtkCellArray::New();
            target->SetPolys(polys.Get());
        }
        for (inStrips->InitTraversal(); !cancelled && inStrips->GetNextCell(npts, pts); ++c) {
            checkProgress();
            vtkTriangleStrip::DecomposeStrip(int(npts), pts, polys.Get());
            for (vtkIdType t = 0; t + 2 < npts; ++t)
                outCD->CopyData(inCD, c, newId++);
        }
    }

    const vtkIdType numNewPts = newPts->GetNumberOfPoints();
    const double noData = SaveDepths ? -NoDataValue : NoDataValue;

    // 10. Elevations and cell data on the points.
    if (elevations || CellDataToPointData) {
        input->BuildLinks();
        SavedElevations saved;
        if (elevations && !SaveElevations)
            saved = ReadSavedElevations(input);
        vtkIdTypeArray *cellIndex =
            vtkIdTypeArray::SafeDownCast(inCD->GetAbstractArray("ZYL:Index"));
        // Saved values are used only where their arrays reach.
        auto savedAt = [](const Vptr<vtkDoubleArray> &a_array, vtkIdTypeArray *a_index,
                          vtkIdType a_id, double &a_value) {
            if (!a_index || a_id >= a_index->GetNumberOfTuples())
                return false;
            const vtkIdType k = a_index->GetValue(a_id);
            if (k < 0 || k >= a_array->GetNumberOfTuples())
                return false;
            a_value = a_array->GetValue(k);
            return true;
        };
        if (CellDataToPointData) {
            outPD->CopyGlobalIdsOff();
            outPD->CopyPedigreeIdsOff();
            outPD->InterpolateAllocate(inCD, numNewPts, 1000);
        }
        Vptr<vtkIdList> cells(vtkIdList::New()), scratch1(vtkIdList::New()),
            scratch2(vtkIdList::New());
        cells->Allocate(10);
        std::vector<double> weights(10, 0.0), weights2;
        double p[3];

        // 10.3 The input points.
        for (vtkIdType i = 0; i < numInputPts; ++i) {
            input->GetPointCells(i, cells.Get());
            const bool active =
                RemoveInactiveCells(cells.Get(), activities) && cells->GetNumberOfIds() > 0;
            if (!ComputeLevelWeights(cells.Get(), levels, weights))
                ComputePointWeights(i, cells.Get(), centers, newPts.Get(), weights);
            if (CellDataToPointData)
                outPD->InterpolatePoint(inCD, i, cells.Get(), weights.data());
            if (!elevations)
                continue;
            newPts->GetPoint(i, p);
            if (!(saved.valid && savedAt(saved.pointElevations, saved.pointIndex.Get(), i, p[2])))
                p[2] = active ? WeightedCellValue(elevations, cells.Get(), weights) : noData;
            newPts->SetPoint(i, p);
        }
        // 10.4 The centre points.
        for (size_t j = 0; j < pointOrigin.size(); ++j) {
            const vtkIdType cell = pointOrigin[j];
            if (cell == -1)
                continue;
            const vtkIdType id = numInputPts + vtkIdType(j);
            cells->SetNumberOfIds(1);
            cells->SetId(0, cell);
            weights.assign(1, 1.0);
            if (CellDataToPointData)
                outPD->InterpolatePoint(inCD, id, cells.Get(), weights.data());
            if (!elevations)
                continue;
            newPts->GetPoint(id, p);
            if (!(saved.valid && savedAt(saved.centerElevations, cellIndex, cell, p[2])))
                p[2] = !activities || activities->GetValue(cell) ? elevations->GetTuple1(cell)
                                                                 : noData;
            newPts->SetPoint(id, p);
        }
        // 10.5 The midside points.
        for (const TriEdge &edge : edges) {
            if (edge.midside == -1)
                continue;
            scratch1->SetNumberOfIds(2);
            scratch1->SetId(0, edge.first);
            scratch1->SetId(1, edge.second);
            input->GetCellNeighbors(edge.cell, scratch1.Get(), cells.Get());
            cells->InsertNextId(edge.cell);
            const bool active = RemoveInactiveCells(cells.Get(), activities);
            if (!ComputeEdgeTransitionWeights(input, edge.first, edge.second, cells.Get(),
                                              scratch1.Get(), scratch2.Get(), levels, weights,
                                              weights2))
                ComputeEdgeWeights(input, edge.midside, edge.first, edge.second, cells.Get(),
                                   scratch1.Get(), scratch2.Get(), centers, newPts.Get(), weights,
                                   weights2);
            if (CellDataToPointData)
                outPD->InterpolatePoint(inCD, edge.midside, cells.Get(), weights.data());
            if (!elevations)
                continue;
            newPts->GetPoint(edge.midside, p);
            if (saved.valid)
                p[2] = FindMidsideElevation(saved, edge.first, edge.second);
            else
                p[2] = active ? WeightedCellValue(elevations, cells.Get(), weights) : noData;
            newPts->SetPoint(edge.midside, p);
        }
    }

    // 11. Point data without the cell data.
    if (!CellDataToPointData) {
        if (Midsides || CenterPoints) {
            outPD->CopyGlobalIdsOff();
            outPD->CopyPedigreeIdsOff();
            outPD->InterpolateAllocate(inPD, numNewPts, 1000);
            for (vtkIdType i = 0; i < numInputPts; ++i)
                outPD->CopyData(inPD, i, i);
            Vptr<vtkIdList> cornerIds(vtkIdList::New());
            std::vector<double> weights;
            for (size_t j = 0; j < pointOrigin.size() && CenterPoints; ++j) {
                if (pointOrigin[j] == -1)
                    continue;
                input->GetCellPoints(pointOrigin[j], cornerIds.Get());
                const vtkIdType n = cornerIds->GetNumberOfIds();
                weights.assign(size_t(n), n > 0 ? 1.0 / double(n) : 0.0);
                outPD->InterpolatePoint(inPD, numInputPts + vtkIdType(j), cornerIds.Get(),
                                        weights.data());
            }
            for (const TriEdge &edge : edges) {
                if (edge.midside == -1 || !Midsides)
                    continue;
                cornerIds->SetNumberOfIds(2);
                cornerIds->SetId(0, edge.first);
                cornerIds->SetId(1, edge.second);
                double half[2] = {0.5, 0.5};
                outPD->InterpolatePoint(inPD, edge.midside, cornerIds.Get(), half);
            }
        } else {
            outPD->ShallowCopy(inPD);
        }
    }

    // 12. Save mode.
    if (SaveElevations && elevations) {
        const double sign = SaveDepths ? -1.0 : 1.0;
        Vptr<vtkDoubleArray> pointElevations(vtkDoubleArray::New());
        pointElevations->SetName("ZYL:Point Elevation");
        pointElevations->SetNumberOfValues(numInputPts);
        vtkPoints *outPoints = output->GetPoints();
        double p[3];
        for (vtkIdType i = 0; i < numInputPts; ++i) {
            const double z = newPts->GetPoint(i)[2];
            pointElevations->SetValue(i, sign * z);
            outPoints->GetPoint(i, p);
            p[2] = z;
            outPoints->SetPoint(i, p);
        }
        Vptr<vtkDoubleArray> centerElevations(vtkDoubleArray::New());
        centerElevations->SetName("ZYL:Center Elevation");
        const vtkIdType numElevations = elevations->GetNumberOfTuples();
        centerElevations->SetNumberOfValues(numElevations);
        for (vtkIdType k = 0; k < numElevations; ++k) {
            const bool active =
                !activities || k >= activities->GetNumberOfTuples() || activities->GetValue(k);
            centerElevations->SetValue(k, sign * (active ? elevations->GetTuple1(k) : noData));
        }
        Vptr<vtkIdTypeArray> first(vtkIdTypeArray::New()), second(vtkIdTypeArray::New());
        Vptr<vtkDoubleArray> midsides(vtkDoubleArray::New());
        first->SetName("ZYL:Midside 0");
        second->SetName("ZYL:Midside 1");
        midsides->SetName("ZYL:Midside Elevation");
        for (const TriEdge &edge : edges) {
            if (edge.midside == -1)
                continue;
            first->InsertNextValue(edge.first);
            second->InsertNextValue(edge.second);
            midsides->InsertNextValue(sign * newPts->GetPoint(edge.midside)[2]);
        }
        Vptr<vtkFieldData> field(vtkFieldData::New());
        field->AddArray(pointElevations.Get());
        field->AddArray(centerElevations.Get());
        field->AddArray(first.Get());
        field->AddArray(second.Get());
        field->AddArray(midsides.Get());
        output->SetFieldData(field.Get());
    }

    // 13. Point sources out.
    if (BuildPointSource) {
        outPD->AddArray(sourceType.Get());
        outPD->AddArray(source1.Get());
        outPD->AddArray(source2.Get());
    }

    // 14. Finish.
    target->SetPoints(newPts.Get());
    target->Squeeze();
    return 1;
}

} // namespace zyl
