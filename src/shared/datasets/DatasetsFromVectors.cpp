#include "shared/datasets/DatasetsFromVectors.h"

#include "shared/contours/cnContourIntervals.h"
#include "shared/contours/cnContourOptions.h"
#include "shared/datasets/BinaryDatasetFile.h"
#include "shared/datasets/DatasetOperations.h"
#include "shared/datasets/FunctionList.h"
#include "shared/datasets/fdgridrecord.h"
#include "shared/datasets/functionrec.h"
#include "shared/etree/ETreeItem.h"
#include "shared/etree/ETreeItemTIN.h"
#include "shared/feature/GeneralFileUtilities.h"
#include "shared/general/gen_messages.h"
#include "source/Hydrology/gssha/ECellAtts.h"
#include "source/Hydrology/gssha/GridCellValuesFromFunction.h"
#include "source/display/dpDisplayFlags.h"
#include "source/scatter/scatterrec.h"
#include "source/terrain/tin/tinrecord.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>

bool fnIndexMapMode = false;

namespace {

const char *const kUnevenSteps =
    "The time steps of the dataset do not hold the same number of values and activity flags.";

// The index of an index map: a cell's value truncated toward zero; -1 for an
// inactive cell and for a value no index can hold.
std::int32_t IndexOfCell(float value, bool active) {
    if (!active || !std::isfinite(value) || value <= static_cast<float>(INT_MIN) ||
        value >= static_cast<float>(INT_MAX))
        return -1;
    return static_cast<std::int32_t>(std::trunc(value));
}

bool StepsAreEven(const std::vector<std::vector<float>> &values, int activityCount,
                  const std::vector<float> &minima, const std::vector<float> &maxima,
                  const std::vector<double> &times,
                  const std::vector<std::vector<unsigned char>> *activity) {
    const std::size_t steps = values.size();
    const std::size_t count = values.front().size();
    if (minima.size() < steps || maxima.size() < steps || times.size() < steps)
        return false;
    if (!std::all_of(values.begin(), values.end(),
                     [count](const auto &step) { return step.size() == count; }))
        return false;
    return !activity ||
           (activity->size() >= steps &&
            std::all_of(activity->begin(), activity->begin() + static_cast<long>(steps),
                        [activityCount](const auto &flags) {
                            return !flags.empty() &&
                                   flags.size() == static_cast<std::size_t>(activityCount);
                        }));
}

// The "Index Maps" folder below the grid's item, made when missing.
zyl::ETreeItem *IndexMapFolder(fdgridrecord &grid) {
    for (zyl::ETreeItem *child = grid.treeitem->GetFirstChild(); child;
         child = child->GetNextSibling())
        if (child->GetKind() == 177)
            return child;
    zyl::ETreeItem *folder =
        grid.treeitem->AddChild(std::make_unique<zyl::ETreeItem>(177, 6), false);
    folder->SetName("Index Maps");
    return folder;
}

} // namespace

void fnStepRanges(const std::vector<std::vector<float>> &values, std::vector<float> &minima,
                  std::vector<float> &maxima) {
    minima.clear();
    maxima.clear();
    for (const std::vector<float> &step : values) {
        const auto [low, high] = std::minmax_element(step.begin(), step.end());
        minima.push_back(step.empty() ? 0 : *low);
        maxima.push_back(step.empty() ? 0 : *high);
    }
}

functionrec *fnCreateFunctionFromVector(const std::vector<std::vector<float>> &values,
                                        const std::string &name, FunctionList *list,
                                        int activityCount, const std::vector<float> &minima,
                                        const std::vector<float> &maxima,
                                        const std::vector<double> &givenTimes, int objectKind,
                                        const std::vector<std::vector<unsigned char>> *activity,
                                        zyl::ETreeItem *parent) {
    if (values.empty() || values.front().empty())
        return nullptr;
    std::vector<double> times = givenTimes;
    if (times.empty())
        times.push_back(0);
    if (activityCount < 0 ||
        !StepsAreEven(values, activityCount, minima, maxima, times, activity)) {
        gnShowMessage(gnMessageWarning, kUnevenSteps, true);
        return nullptr;
    }
    fnGridScope scope;
    fdgridrecord *grid = fnBeginGridScope(scope, false);
    std::vector<std::vector<unsigned char>> flags;
    if (activity)
        flags.assign(activity->begin(), activity->begin() + static_cast<long>(values.size()));
    const int valueCount = static_cast<int>(values.front().size());
    int objectId = 0;
    int objectType = 0;
    std::vector<gssha::ECellAtts::Record> indexRecords;
    if (objectKind == 0) {
        tinrecord *tin = tnGetActiveTin();
        objectId = tin ? tin->id : 0;
        objectType = 1;
        parent = parent ? parent : (tin ? tin->treeItem : nullptr);
    } else if (objectKind == 6 && grid) {
        objectId = grid->id;
        objectType = 4;
        parent = parent ? parent : grid->treeitem;
        const int cells = std::min(activityCount, static_cast<int>(grid->cells.size()));
        if (!activity) {
            std::vector<unsigned char> active(static_cast<std::size_t>(activityCount), 0);
            for (int i = 0; i < cells; ++i)
                active[i] = grid->cells[i]->active ? 1 : 0;
            flags.assign(values.size(), active);
        } else {
            for (const std::vector<unsigned char> &step : flags)
                for (int i = 0; i < cells; ++i)
                    grid->cells[i]->active = step[i] != 0;
        }
        if (fnIndexMapMode) {
            // The records of the first step go to the cells below.
            for (int i = 0; i < std::min(cells, valueCount); ++i)
                indexRecords.push_back(
                    {IndexOfCell(values.front()[i], grid->cells[i]->active), -1, -1, -1, -1, 0});
        }
        if (activity)
            dpSetDisplayFlag(98, true);
    } else if (objectKind == 6) {
        dpSetDisplayFlag(98, true);
    } else if (objectKind == 7) {
        objectId = scActiveScatterSet ? scActiveScatterSet->id : 0;
        objectType = 5;
        parent = parent ? parent : (scActiveScatterSet ? scActiveScatterSet->treeitem : nullptr);
    }
    functionrec *dataset = nullptr;
    if (!fnIndexMapMode)
        dataset = fnNewFunction(list, zyl::ETreeItem::TIFUNC, parent, 0);
    else if (grid)
        dataset = fnNewFunction(list, zyl::ETreeItem::TIINDEXMAP, IndexMapFolder(*grid), 0);
    if (!dataset) {
        fnEndGridScope(scope);
        return nullptr;
    }
    dataset->SetName(name);
    std::FILE *file = fnInitializeBinaryFile(3000, objectType, dataset->path);
    if (!file) {
        gnShowMessage(gnMessageWarning, "Error initializing binary dataset file.", false);
        fnEndGridScope(scope);
        return dataset;
    }
    fnWriteDataSetInfoToBinaryFile(valueCount, activityCount, objectId, name, file);
    for (std::size_t step = 0; step < values.size(); ++step) {
        timesteprec *node = fniNewFunctionTimeStep(dataset);
        if (!node)
            break;
        node->time = times[step];
        node->min = minima[step];
        node->max = maxima[step];
        node->offset = fnWriteScalarTimeStepToBinaryFile(
            valueCount, activityCount, flags.empty() ? nullptr : flags[step].data(),
            values[step].data(), times[step], file);
        if (node->min < dataset->min)
            dataset->SetMin(node->min);
        if (node->max > dataset->max)
            dataset->SetMax(node->max);
    }
    gnReportNoSpaceLeft(file);
    std::fclose(file);
    dataset->SortTimeSteps();
    dataset->SetActiveTimeStepIndex(dataset->steps ? 0 : -1);
    if (list)
        list->SetActiveFunction(dataset);
    cnUpdateContourIntervals(dataset->contourOptions.get());
    if (fnIndexMapMode) {
        if (dataset->treeItem)
            dataset->treeItem->MakeValidName(name + ".idx");
        for (std::size_t i = 0; i < indexRecords.size(); ++i)
            if (grid->cells[i]->active)
                grid->cells[i]->fnGetSharedObject()->records[name] = indexRecords[i];
        GridCellValuesFromFunction(dataset, nullptr, nullptr);
    }
    fnEndGridScope(scope);
    return dataset;
}
