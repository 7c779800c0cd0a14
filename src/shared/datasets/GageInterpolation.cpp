#include "shared/datasets/GageInterpolation.h"

#include "shared/datasets/Gages.h"
#include "shared/datasets/fdgridrecord.h"
#include "shared/datasets/functionrec.h"
#include "shared/general/gen_messages.h"
#include "source/Feature/fnIsValueActive.h"
#include "source/Main/frameCurrentModule.h"
#include "source/terrain/grid2d/fdGridFrames.h"
#include "source/terrain/grid2d/fdGridGeometry.h"
#include "source/terrain/tin/tinrecord.h"
#include "source/terrain/tin/tnLocate.h"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <new>

namespace {

// The neighbours of one gage: value indices and squared plan distances.
struct GageNeighbours {
    // None when only the series is wanted.
    gagerec *gage = nullptr;
    Pt3d location;
    std::vector<int> indices;
    std::vector<double> distances;
    std::vector<double> weights;
    gagecurve *curve = nullptr;
};

// Where the values of a dataset lie and how a step of it is read.
struct GageValueSource {
    int module = 0;
    int valueCount = 0;
    int flagCount = 0;
    // The kind of the message for a failed scalar read.
    int scalarFailureKind = gnMessageError;
};

double GagePlanDistance(const Pt3d &a, const Pt3d &b, int firstAxis, int secondAxis) {
    double sum = 0;
    for (const int axis : {std::abs(firstAxis), std::abs(secondAxis)}) {
        const double delta = axis == 1 ? a.x - b.x : axis == 2 ? a.y - b.y : a.z - b.z;
        sum += delta * delta;
    }
    return sum;
}

bool FindTinGageNeighbours(tinrecord &tin, GageNeighbours &out) {
    const Pt3d &at = out.location;
    bool notFound = false;
    const trianglerec *triangle = tnFindTriangleLinear(tin.triangles, at.x, at.y, notFound);
    if (!triangle)
        return false;
    for (const vertexrec *corner : {triangle->corner0, triangle->corner1, triangle->corner2}) {
        out.indices.push_back(corner->id - 1);
        out.distances.push_back(GagePlanDistance(at, Pt3d(corner->x, corner->y, 0), 1, 2));
    }
    return true;
}

bool FindGridGageNeighbours(const fdgridrecord &grid, GageNeighbours &out) {
    const Pt3d &at = out.location;
    const fdcellrec *cell = fdFindCell(&grid, at.x, at.y);
    if (!cell)
        return false;
    const auto add = [&](int index, const Pt3d &position) {
        out.indices.push_back(index);
        out.distances.push_back(GagePlanDistance(at, position, grid.iaxis, grid.jaxis));
    };
    if (grid.type == 1) {
        const fdnoderec *node = fdFindNearestNode(at);
        if (!node)
            return false;
        for (const int around : fdGetNodeCells(&grid, node->id))
            add(around - 1, fdGetCellCenter(&grid, around));
    } else {
        for (const int corner : fdGetCellCornerNodes(&grid, cell->id))
            add(corner - 1, fdGetNodeLocation(&grid, corner));
    }
    return !out.indices.empty();
}

void KeepNearestGageNeighbour(GageNeighbours &neighbours) {
    std::size_t nearest = 0;
    for (std::size_t k = 1; k < neighbours.distances.size(); ++k)
        if (neighbours.distances[k] < neighbours.distances[nearest])
            nearest = k;
    neighbours.indices = {neighbours.indices[nearest]};
    neighbours.distances = {neighbours.distances[nearest]};
}

// Reads every step of the dataset once and adds each gage's interpolated
// value (or vector) to its curve. A failed read is reported and ends all
// curves at the steps read so far.
void FillGageCurves(
    const GageValueSource &source, functionrec &dataset, bool scalar,
    std::vector<GageNeighbours> &gages,
    const std::function<void(GageNeighbours &, double, double, const Pt3d &)> &add) {
    for (GageNeighbours &neighbours : gages)
        gaiComputeWeights(neighbours.indices, neighbours.distances, nullptr, source.module,
                          neighbours.weights);
    std::vector<double> flaggedWeights;
    // One buffer for every step: a fresh one per step costs as much as the read.
    std::vector<float> values;
    std::unique_ptr<unsigned char[]> flags;
    std::vector<Pt3d> vectors;
    std::vector<unsigned char> vectorFlags;
    for (const timesteprec *step = dataset.steps.get(); step; step = step->next.get()) {
        if (scalar) {
            if (!fnReadStepValuesInto(&dataset, step, source.valueCount, source.flagCount, values,
                                      flags)) {
                gnShowMessage(source.scalarFailureKind, "error getting scalar data for gage",
                              false);
                return;
            }
        } else {
            vectors =
                fnReadStepVectors(&dataset, step, source.valueCount, source.flagCount, vectorFlags);
            if (vectors.empty()) {
                gnShowMessage(gnMessageError, "error getting vector data for gage", false);
                return;
            }
        }
        const unsigned char *stepFlags =
            scalar ? flags.get() : (vectorFlags.empty() ? nullptr : vectorFlags.data());
        for (GageNeighbours &neighbours : gages) {
            const std::vector<double> *weights = &neighbours.weights;
            if (stepFlags) {
                gaiComputeWeights(neighbours.indices, neighbours.distances, stepFlags,
                                  source.module, flaggedWeights);
                weights = &flaggedWeights;
            }
            if (scalar)
                add(neighbours, step->time,
                    gaiWeightedScalar(neighbours.indices, values.data(), *weights), Pt3d());
            else
                add(neighbours, step->time, 0,
                    gaiWeightedVector(neighbours.indices, vectors, *weights));
        }
    }
}

// One curve per gage that has neighbours, filled from the dataset.
void InterpolateToGageCurves(const GageValueSource &source, functionrec *dataset,
                             gagecurvegroup *group, bool scalar,
                             std::vector<GageNeighbours> &gages) {
    const int stepCount = dataset->GetNumTimeSteps();
    std::vector<GageNeighbours> filled;
    for (GageNeighbours &neighbours : gages) {
        if (gaGetInterpolationMethod() != 0)
            KeepNearestGageNeighbour(neighbours);
        neighbours.curve = gaiCreateGageCurve(*neighbours.gage);
        if (!neighbours.curve)
            return;
        gagecurve &curve = *neighbours.curve;
        curve.name = group->name;
        curve.group = group;
        try {
            curve.times.reserve(static_cast<std::size_t>(stepCount));
            if (scalar)
                curve.values.reserve(static_cast<std::size_t>(stepCount));
            else
                curve.vectors.reserve(static_cast<std::size_t>(stepCount));
        } catch (const std::bad_alloc &) {
            gnReportOutOfMemory("gaiInterpolateTinDataSetToGage");
            continue;
        }
        filled.push_back(std::move(neighbours));
    }
    FillGageCurves(
        source, *dataset, scalar, filled,
        [scalar](GageNeighbours &neighbours, double time, double value, const Pt3d &vector) {
            gagecurve &curve = *neighbours.curve;
            curve.times.push_back(time);
            if (scalar) {
                curve.values.push_back(value);
                curve.Widen(value);
            } else {
                curve.vectors.push_back(vector);
                curve.Widen(
                    std::sqrt(vector.x * vector.x + vector.y * vector.y + vector.z * vector.z));
            }
            ++curve.count;
        });
}

bool TinGageSource(GageValueSource &source) {
    const tinrecord *tin = tnGetActiveTin();
    if (!tin)
        return false;
    source.module = 0;
    source.valueCount = source.flagCount = tin->vertices.count;
    source.scalarFailureKind = gnMessageError;
    return true;
}

bool GridGageSource(GageValueSource &source) {
    const fdgridrecord *grid = fdCurrentGrid;
    if (!grid)
        return false;
    int cells = 0;
    int nodes = 0;
    fdGetNumCellsAndNodes(grid, cells, nodes);
    source.module = 6;
    source.valueCount = grid->type == 1 ? cells : nodes;
    source.flagCount = cells;
    source.scalarFailureKind = gnMessageWarning;
    return true;
}

// The neighbours of every gage that lies on the active TIN (or the current
// grid); gages outside get none and no curve.
bool FindGageNeighboursAt(GageNeighbours &neighbours, bool tin) {
    return tin ? FindTinGageNeighbours(*tnGetActiveTin(), neighbours)
               : FindGridGageNeighbours(*fdCurrentGrid, neighbours);
}

std::vector<GageNeighbours> FindGageNeighbours(const std::vector<gagerec *> &gages, bool tin) {
    std::vector<GageNeighbours> found;
    for (gagerec *gage : gages) {
        GageNeighbours neighbours;
        neighbours.gage = gage;
        neighbours.location = gage->location;
        if (FindGageNeighboursAt(neighbours, tin))
            found.push_back(std::move(neighbours));
    }
    return found;
}

void InterpolateDataSetToGageList(const std::vector<gagerec *> &gages, functionrec *dataset,
                                  gagecurvegroup *group, bool scalar, bool tin) {
    if (gages.empty() || !dataset || !group || dataset->GetNumTimeSteps() < 2)
        return;
    GageValueSource source;
    if (!(tin ? TinGageSource(source) : GridGageSource(source)))
        return;
    std::vector<GageNeighbours> neighbours = FindGageNeighbours(gages, tin);
    InterpolateToGageCurves(source, dataset, group, scalar, neighbours);
}

} // namespace

void gaiComputeWeights(const std::vector<int> &indices, const std::vector<double> &distances,
                       const unsigned char *flags, int module, std::vector<double> &weights) {
    weights.assign(indices.size(), 0.0);
    double sum = 0;
    for (std::size_t k = 0; k < indices.size(); ++k) {
        const double active = !flags || fnIsValueActive(indices[k], flags, module) ? 1.0 : 0.0;
        weights[k] = active * (distances[k] < 1e-20 ? 1e10 : 1.0 / distances[k]);
        sum += weights[k];
    }
    for (double &weight : weights)
        weight = sum == 0 ? 0.0 : weight / sum;
}

double gaiWeightedScalar(const std::vector<int> &indices, const float *values,
                         const std::vector<double> &weights) {
    double value = 0;
    for (std::size_t k = 0; k < indices.size(); ++k)
        value += weights[k] * values[indices[k]];
    return value;
}

Pt3d gaiWeightedVector(const std::vector<int> &indices, const std::vector<Pt3d> &vectors,
                       const std::vector<double> &weights) {
    Pt3d sum;
    for (std::size_t k = 0; k < indices.size(); ++k) {
        const Pt3d &vector = vectors[static_cast<std::size_t>(indices[k])];
        sum.x += weights[k] * vector.x;
        sum.y += weights[k] * vector.y;
        sum.z += weights[k] * vector.z;
    }
    return sum;
}

void gaInterpolateDataSetToGages(functionrec *dataset) {
    if (!dataset)
        return;
    const FunctionList *list = nullptr;
    bool scalar = true;
    const int module = frameGetCurrentModule();
    if (module == 6 && fdCurrentGrid) {
        list = &fdCurrentGrid->scalarlist;
    } else if (module == 0 && tnGetActiveTin()) {
        const vertexset &vertices = tnGetActiveTin()->vertices;
        scalar = vertices.scalarDatasets.GetCount() > 0;
        list = scalar ? &vertices.scalarDatasets : &vertices.vectorDatasets;
    }
    if (!list || !list->Contains(dataset) || dataset->GetNumTimeSteps() < 2)
        return;
    gagecurvegroup *group = gaiCreateCurvegroup(dataset, dataset->GetNameStd());
    if (!group)
        return;
    std::vector<gagerec *> gages;
    for (gagerec &gage : gaGages().gages)
        gages.push_back(&gage);
    InterpolateDataSetToGageList(gages, dataset, group, scalar, module == 0);
}

void gaiInterpolateTinDataSetToGage(gagerec *gage, functionrec *dataset, gagecurvegroup *group,
                                    bool scalar) {
    if (gage)
        InterpolateDataSetToGageList({gage}, dataset, group, scalar, true);
}

void gaiInterpolate2DGridDataSetToGage(gagerec *gage, functionrec *dataset, gagecurvegroup *group,
                                       bool scalar) {
    if (gage)
        InterpolateDataSetToGageList({gage}, dataset, group, scalar, false);
}

void gaiGet2DGridGageSeries(const gagerec &gage, functionrec *dataset, std::vector<double> &times,
                            std::vector<double> &values) {
    times.clear();
    values.clear();
    GageValueSource source;
    if (!dataset || dataset->GetNumTimeSteps() < 2 || !GridGageSource(source) ||
        !fdCurrentGrid->scalarlist.Contains(dataset))
        return;
    std::vector<GageNeighbours> neighbours(1);
    neighbours.front().location = gage.location;
    if (!FindGageNeighboursAt(neighbours.front(), false))
        return;
    if (gaGetInterpolationMethod() != 0)
        KeepNearestGageNeighbour(neighbours.front());
    FillGageCurves(source, *dataset, true, neighbours,
                   [&](GageNeighbours &, double time, double value, const Pt3d &) {
                       times.push_back(time);
                       values.push_back(value);
                   });
}
