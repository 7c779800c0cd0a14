#include "source/terrain/grid2d/fdGridMapper.h"

#include "shared/datasets/DatasetOperations.h"
#include "shared/datasets/fdgridrecord.h"
#include "shared/datasets/functionrec.h"
#include "shared/etree/ETreeItem.h"
#include "source/Hydrology/gssha/ECellAtts.h"
#include "source/Hydrology/gssha/GridCellValuesFromFunction.h"
#include "source/terrain/grid2d/fdActiveGrid.h"
#include "source/terrain/grid2d/fdGridCreation.h"
#include "source/terrain/grid2d/fdGridFrames.h"
#include "source/terrain/grid2d/fdGridGeometry.h"
#include "source/terrain/grid2d/fdGridLattice.h"

#include <cfloat>
#include <limits>

namespace {

constexpr double kMapperTolerance = 1e-6;

int MapperCellCount(const fdgridrecord &grid) {
    int cells = 0;
    int nodes = 0;
    fdGetNumCellsAndNodes(&grid, cells, nodes);
    return std::min(cells, static_cast<int>(grid.cells.size()));
}

void MapCellCentres(fdgridmapper &mapper) {
    for (const fdcellrec *cell : mapper.target->cells) {
        const Pt3d centre = fdGetCellCenterFromEdges(mapper.target, cell->i, cell->j);
        mapper.mappedCells.push_back(fdFindCell(mapper.source, centre.x, centre.y));
    }
}

// The source cells overlapping each target cell: its mapped cell, the walks
// east, west, north and south while the cells still reach into the target
// cell, then the blocks at the four corners.
void CollectSourceCells(fdgridmapper &mapper) {
    const fdgridrecord *source = mapper.source;
    // A corner of a source cell; a missing cell's lies infinitely far out.
    auto corner = [source](int i, int j, bool high) {
        constexpr double far = std::numeric_limits<double>::infinity();
        const fdcellrec *cell = fdGetCell(source, i, j);
        if (!cell)
            return high ? Pt3d(-far, -far, 0) : Pt3d(far, far, 0);
        return high ? fdGetCellHighCorner(source, cell) : fdGetCellLowCorner(source, cell);
    };
    for (std::size_t t = 0; t < mapper.target->cells.size(); ++t) {
        std::vector<fdcellrec *> &cells = mapper.sourceCells.emplace_back();
        fdcellrec *mapped = mapper.mappedCells[t];
        if (!mapped)
            continue;
        const fdcellrec *target = mapper.target->cells[t];
        const Pt3d low = fdGetCellLowCorner(mapper.target, target);
        const Pt3d high = fdGetCellHighCorner(mapper.target, target);
        const int i = mapped->i;
        const int j = mapped->j;
        cells.push_back(mapped);
        int east = 0;
        while (corner(i, j + east + 1, false).x < high.x - kMapperTolerance)
            cells.push_back(fdGetCell(source, i, j + ++east));
        int west = 0;
        while (corner(i, j - west - 1, true).x > low.x + kMapperTolerance)
            cells.push_back(fdGetCell(source, i, j - ++west));
        int north = 0;
        while (corner(i - north - 1, j, false).y < high.y - kMapperTolerance)
            cells.push_back(fdGetCell(source, i - ++north, j));
        int south = 0;
        while (corner(i + south + 1, j, true).y > low.y + kMapperTolerance)
            cells.push_back(fdGetCell(source, i + ++south, j));
        const int blocks[4][4] = {
            {-1, north, 1, east}, {-1, north, -1, west}, {1, south, 1, east}, {1, south, -1, west}};
        for (const auto &block : blocks)
            for (int k = 1; k <= block[1]; ++k)
                for (int l = 1; l <= block[3]; ++l)
                    if (fdcellrec *cell = fdGetCell(source, i + block[0] * k, j + block[2] * l))
                        cells.push_back(cell);
    }
}

void MapActivity(fdgridmapper &mapper) {
    mapper.targetActivity.assign(mapper.target->cells.size(), 1);
    for (std::size_t t = 0; t < mapper.target->cells.size(); ++t) {
        fdcellrec &cell = *mapper.target->cells[t];
        cell.fnGetSharedObject();
        cell.active = mapper.mappedCells[t] && mapper.mappedCells[t]->active;
        mapper.targetActivity[t] = cell.active ? 1 : 0;
    }
}

// The source dataset's values at its current step with the activity of each
// source cell: the dataset's own, else the cell's.
struct SourceStep {
    std::unique_ptr<float[]> values;
    std::vector<unsigned char> active;
};

SourceStep ReadSourceStep(const fdgridrecord &source, const functionrec &dataset) {
    SourceStep step;
    const int count = MapperCellCount(source);
    std::unique_ptr<unsigned char[]> flags;
    step.values = fnReadStepValues(&dataset, dataset.activeStep, count, count, &flags);
    for (int k = 0; k < count; ++k)
        step.active.push_back(flags ? flags[k] : source.cells[k]->active ? 1 : 0);
    return step;
}

// A new dataset of the target from its values, ranged over its active cells.
functionrec *StoreTargetDataset(fdgridmapper &mapper, const functionrec &from,
                                const std::vector<float> &values, zyl::ETreeItem *parent,
                                int itemKind) {
    double low = DBL_MAX;
    double high = -DBL_MAX;
    for (std::size_t t = 0; t < values.size(); ++t)
        if (mapper.targetActivity[t]) {
            if (values[t] > high + kMapperTolerance || high == -DBL_MAX)
                high = values[t];
            if (values[t] < low - kMapperTolerance || low == DBL_MAX)
                low = values[t];
        }
    if (low > high)
        low = high = 0;
    return fnNewFunctionToScalarList(
        &mapper.target->scalarlist, 6, from.GetNameStd(), values.data(),
        static_cast<int>(values.size()), static_cast<int>(values.size()), static_cast<float>(low),
        static_cast<float>(high), mapper.targetActivity.data(), parent, itemKind);
}

bool IsIndexMap(const functionrec &dataset) {
    return dataset.treeItem && dataset.treeItem->GetKind() == zyl::ETreeItem::TIINDEXMAP;
}

// The source's datasets of the kind, listed before any is added to a list.
std::vector<functionrec *> SourceDatasets(const fdgridrecord &source, bool indexMaps) {
    std::vector<functionrec *> datasets;
    for (functionrec *dataset = source.scalarlist.GetHead(); dataset; dataset = dataset->next)
        if (IsIndexMap(*dataset) == indexMaps && dataset->treeItem &&
            (indexMaps || dataset->treeItem->GetKind() == zyl::ETreeItem::TIFUNC))
            datasets.push_back(dataset);
    return datasets;
}

void MapIndexMaps(fdgridmapper &mapper) {
    for (const functionrec *dataset : SourceDatasets(*mapper.source, true)) {
        const SourceStep step = ReadSourceStep(*mapper.source, *dataset);
        if (!step.values)
            continue;
        std::vector<float> values(mapper.target->cells.size(), 0.0f);
        for (std::size_t t = 0; t < values.size(); ++t) {
            const fdcellrec *mapped = mapper.mappedCells[t];
            if (!mapper.targetActivity[t] || !mapped)
                continue;
            values[t] = step.values[mapped->id - 1];
            mapper.target->cells[t]->fnGetSharedObject()->records[dataset->GetNameStd()] = {
                static_cast<std::int32_t>(values[t]), -1, 0, 0, 0, 0};
        }
        if (functionrec *made = StoreTargetDataset(
                mapper, *dataset, values, mapper.target->treeitem, zyl::ETreeItem::TIINDEXMAP))
            GridCellValuesFromFunction(made, mapper.target, nullptr);
    }
}

void MapDatasets(fdgridmapper &mapper) {
    const functionrec *displayed = mapper.source->scalarlist.GetDisplayedFunction();
    for (const functionrec *dataset : SourceDatasets(*mapper.source, false)) {
        const SourceStep step = ReadSourceStep(*mapper.source, *dataset);
        if (!step.values)
            continue;
        std::vector<float> values(mapper.target->cells.size(), 0.0f);
        for (std::size_t t = 0; t < values.size(); ++t) {
            if (!mapper.targetActivity[t])
                continue;
            double sum = 0;
            int count = 0;
            for (const fdcellrec *cell : mapper.sourceCells[t])
                if (step.active[cell->id - 1]) {
                    sum += step.values[cell->id - 1];
                    ++count;
                }
            values[t] = count > 0 ? static_cast<float>(sum / count) : 0.0f;
        }
        functionrec *made = StoreTargetDataset(mapper, *dataset, values, mapper.target->treeitem,
                                               zyl::ETreeItem::TIFUNC);
        if (made && dataset == displayed)
            mapper.target->scalarlist.SetDisplayedFunction(made);
    }
}

} // namespace

void fdNewGridMapper(fdgridmapper &mapper, fdgridrecord *source, fdgridrecord *target) {
    mapper = fdgridmapper();
    mapper.source = source;
    mapper.target = target;
    if (!source || !target)
        return;
    MapCellCentres(mapper);
    CollectSourceCells(mapper);
}

void fdMapGridToGrid(fdgridmapper &mapper) {
    if (!mapper.source || !mapper.target)
        return;
    MapActivity(mapper);
    MapIndexMaps(mapper);
    MapDatasets(mapper);
    FunctionList &list = mapper.target->scalarlist;
    if (list.GetActiveFunction() != list.GetDisplayedFunction())
        list.SetActiveFunction(list.GetDisplayedFunction());
}

bool fdConvertActiveGrid(fdgridparams &params) {
    fdgridframe *frame = fdSetCurrentGridFrame(nullptr);
    fdResetGridFrame(frame);
    std::unique_ptr<fdgridrecord> target = fdCreateGrid(params, {});
    if (!target)
        return false;
    if (functionrec *made = target->scalarlist.GetDisplayedFunction())
        fnDeleteFunction(&target->scalarlist, made);
    fdgridmapper mapper;
    fdNewGridMapper(mapper, fdGetActiveGrid(), target.get());
    fdMapGridToGrid(mapper);
    fdgridrecord *grid = fdSetActiveGrid(std::move(target));
    fdAttachGridFrame(frame, grid, grid->ncellsy);
    return true;
}
