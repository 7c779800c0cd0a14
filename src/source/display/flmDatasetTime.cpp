#include "source/display/flmDatasetTime.h"

#include "shared/contours/ContourListRec.h"
#include "shared/contours/cnContourLabels.h"
#include "shared/datasets/FunctionList.h"
#include "shared/datasets/fdgridrecord.h"
#include "shared/datasets/functionrec.h"
#include "shared/etree/ETreeItem.h"
#include "source/Main/frameCurrentModule.h"
#include "source/display/dpDisplayFlags.h"
#include "source/display/filmlooprec.h"
#include "source/terrain/grid2d/fdActiveGrid.h"
#include "source/terrain/grid2d/fdGridFrames.h"
#include "source/terrain/grid2d/fdGridLattice.h"
#include "source/terrain/tin/tinrecord.h"

#include <cmath>
#include <cstddef>
#include <functional>

namespace {

constexpr int kFilmTerrainDataModule = 0;
constexpr int kFilmGridDataModule = 6;
constexpr int kFilmScatterModule = 7;
constexpr double kFilmSameStepTime = 1e-6;

// Each vertex takes the value at its number.
void FilmValuesToVertices(vertexset &vertices, const std::vector<float> &values) {
    for (vertexrec *vertex = vertices.head; vertex; vertex = vertex->next) {
        const std::size_t index = static_cast<std::size_t>(vertex->id - 1);
        if (vertex->id >= 1 && index < values.size())
            vertex->activeValue = values[index];
    }
}

// The values go to the cells of a cell-centred grid, else to its nodes, by
// position.
void FilmValuesToGrid(fdgridrecord &grid, const std::vector<float> &values) {
    if (grid.type == 1) {
        for (std::size_t i = 0; i < grid.cells.size() && i < values.size(); ++i)
            grid.cells[i]->value = values[i];
    } else {
        for (std::size_t i = 0; i < grid.nodes.size() && i < values.size(); ++i)
            grid.nodes[i]->value = values[i];
    }
}

void FilmForEachDescendant(zyl::ETreeItem *item,
                           const std::function<void(zyl::ETreeItem *)> &visit) {
    for (zyl::ETreeItem *child = item->GetFirstChild(); child; child = child->GetNextSibling()) {
        visit(child);
        FilmForEachDescendant(child, visit);
    }
}

zyl::ETreeItem *FilmFirstDescendantOfKind(zyl::ETreeItem *item, int kind) {
    for (zyl::ETreeItem *child = item->GetFirstChild(); child; child = child->GetNextSibling()) {
        if (child->GetKind() == kind)
            return child;
        if (zyl::ETreeItem *below = FilmFirstDescendantOfKind(child, kind))
            return below;
    }
    return nullptr;
}

// The scatter sets of the solutions named like the animated dataset's show
// their own active datasets at the same time.
void FilmSynchroniseScatterSolutions(const functionrec &dataset, double time) {
    const std::string solution = dataset.GetSolutionName();
    FilmForEachDescendant(
        ProjectTree::GetModuleRoot(kFilmScatterModule), [&](zyl::ETreeItem *item) {
            if (item->GetKind() != zyl::ETreeItem::TISOLUTION || item->GetName() != solution)
                return;
            zyl::ETreeItem *scatter = FilmFirstDescendantOfKind(item, zyl::ETreeItem::TISCAT2D);
            vertexset *points = scatter ? scatter->GetVertices() : nullptr;
            functionrec *own = points ? points->scalarDatasets.GetActiveFunction() : nullptr;
            std::vector<float> values;
            std::vector<unsigned char> flags;
            if (own && own->GetValuesAtTime(time, values, flags))
                FilmValuesToVertices(*points, values);
        });
}

} // namespace

void flmSetDatasetTime(functionrec *dataset, double time) {
    std::vector<float> values;
    std::vector<unsigned char> flags;
    if (!dataset || !dataset->GetValuesAtTime(time, values, flags) || values.empty())
        return;
    const int module = frameGetCurrentModule();
    if (module == kFilmTerrainDataModule) {
        tinrecord *tin = tnGetActiveTin();
        if (!tin)
            return;
        FilmValuesToVertices(tin->vertices, values);
        tin->contours.reset();
        tin->contourLabels.reset();
        dpSetDisplayFlag(14, true);
        dpSetDisplayFlag(84, true);
    } else if (module == kFilmGridDataModule) {
        fdgridrecord *grid = fdGetActiveGrid();
        if (grid && !grid->cells.empty()) {
            FilmValuesToGrid(*grid, values);
            fdUpdateGridDisplayData(fdSetCurrentGridFrame(nullptr), grid, &time, dataset);
            if (!dataset->GetSolutionName().empty())
                FilmSynchroniseScatterSolutions(*dataset, time);
            dpSetDisplayFlag(50, true);
            dpSetDisplayFlag(48, true);
            return;
        }
        for (fdgridframe *frame : fdGridFrameList()) {
            if (!frame || !frame->grid || frame->grid->cells.empty())
                continue;
            FilmValuesToGrid(*frame->grid, values);
            fdUpdateGridDisplayData(frame, frame->grid);
        }
        dpSetDisplayFlag(50, true);
    }
}

std::vector<Pt3d> &flmVectorValues() {
    static std::vector<Pt3d> vectors;
    return vectors;
}

bool flmInterpolateVectors(double time) {
    std::vector<Pt3d> &vectors = flmVectorValues();
    functionrec *dataset = flmFilmLoop().vectorDataset;
    const tinrecord *tin =
        frameGetCurrentModule() == kFilmTerrainDataModule ? tnGetActiveTin() : nullptr;
    const int count = tin ? tin->vertices.count : 0;
    timesteprec *before = fnFindTimeStepAtOrBefore(time, dataset);
    if (!before)
        return !vectors.empty();
    const timesteprec *after = before->next.get();
    std::vector<unsigned char> flags;
    // The step found is the last of any steps of its time, so the next one
    // lies at least the tolerance later.
    if (std::fabs(time - before->time) < kFilmSameStepTime || time < before->time) {
        vectors = fnReadStepVectors(dataset, before, count, count, flags);
    } else if (after) {
        const std::vector<Pt3d> first = fnReadStepVectors(dataset, before, count, count, flags);
        const std::vector<Pt3d> second = fnReadStepVectors(dataset, after, count, count, flags);
        if (!first.empty() && first.size() == second.size()) {
            const float h =
                static_cast<float>(std::fabs(time - before->time) / (after->time - before->time));
            vectors.resize(first.size());
            for (std::size_t i = 0; i < first.size(); ++i)
                vectors[i] = first[i] + (second[i] - first[i]) * static_cast<double>(h);
        }
    }
    dataset->SetActiveTimeStep(before);
    return !vectors.empty();
}
