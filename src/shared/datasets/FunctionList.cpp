#include "shared/datasets/FunctionList.h"

#include "shared/datasets/BinaryDatasetFile.h"
#include "shared/datasets/DatasetOperations.h"
#include "shared/datasets/DatasetsFromVectors.h"
#include "shared/datasets/functionrec.h"
#include "shared/etree/ETreeItem.h"
#include "source/terrain/grid2d/fdGridFrames.h"
#include "source/terrain/tin/vertexset.h"

#include <algorithm>
#include <utility>

namespace {

const std::string kElevationSuffix = " (elev)";

bool EndsWithElevationSuffix(const std::string &name) {
    return name.size() >= kElevationSuffix.size() &&
           name.compare(name.size() - kElevationSuffix.size(), kElevationSuffix.size(),
                        kElevationSuffix) == 0;
}

} // namespace

void FunctionList::Clear() {
    m_head = nullptr;
    m_count = 0;
    m_active = nullptr;
    SetDisplayedFunction(nullptr);
    overrideValues = nullptr;
    overrideVectors = nullptr;
}

bool FunctionList::Contains(const functionrec *dataset) const {
    for (const functionrec *at = m_head; at; at = at->next)
        if (at == dataset)
            return dataset != nullptr;
    return false;
}

functionrec *FunctionList::At(int position) const {
    if (position < 0)
        return nullptr;
    functionrec *at = m_head;
    for (; at && position > 0; --position)
        at = at->next;
    return at;
}

void FunctionList::SetActiveFunction(functionrec *dataset) {
    m_active = dataset;
    if (!dataset || !dataset->treeItem)
        return;
    ProjectTree::SelectItem(dataset->treeItem);
    fdSetCurrentGridFrame(nullptr)->activeIndexMap =
        dataset->treeItem->GetKind() == zyl::ETreeItem::TIINDEXMAP ? dataset->treeItem : nullptr;
}

void FunctionList::SetDisplayedFunction(functionrec *dataset) {
    if (dataset && m_displayed && EndsWithElevationSuffix(m_displayed->GetNameStd())) {
        std::string name = m_displayed->GetNameStd();
        for (auto at = name.find(kElevationSuffix); at != std::string::npos;
             at = name.find(kElevationSuffix, at))
            name.erase(at, kElevationSuffix.size());
        m_displayed->SetName(name);
    }
    if (dataset && !EndsWithElevationSuffix(dataset->GetNameStd()))
        dataset->SetName(dataset->GetNameStd() + kElevationSuffix);
    m_displayed = dataset;
}

void FunctionList::SwapPlaces(functionrec *a, functionrec *b) {
    if (a == b || !Contains(a) || !Contains(b))
        return;
    functionrec **linkA = &m_head;
    while (*linkA != a)
        linkA = &(*linkA)->next;
    functionrec **linkB = &m_head;
    while (*linkB != b)
        linkB = &(*linkB)->next;
    std::swap(*linkA, *linkB);
    std::swap(a->next, b->next);
    const auto swapMark = [a, b](functionrec *&mark) {
        mark = mark == a ? b : mark == b ? a : mark;
    };
    swapMark(m_active);
    swapMark(m_displayed);
}

functionrec *FunctionList::NewElevationFunction(zyl::ETreeItem *parent) {
    functionrec *dataset = fnNewFunction(this, zyl::ETreeItem::TIFUNC, parent, 0);
    if (!dataset)
        return nullptr;
    dataset->SetName("elevation (elev)");
    SetActiveFunction(dataset);
    SetDisplayedFunction(dataset);
    return dataset;
}

functionrec *FunctionList::CreateDataSetFromArrays(
    const std::string &name, const float *const *values, int valueCount, int activityCount,
    const double *times, int stepCount, int objectKind, double, const float *minima,
    const float *maxima, const unsigned char *const *activity, zyl::ETreeItem *parent, bool) {
    if (!values || valueCount <= 0 || stepCount <= 0)
        return nullptr;
    std::vector<std::vector<float>> steps;
    for (int step = 0; step < stepCount; ++step)
        steps.emplace_back(values[step], values[step] + valueCount);
    std::vector<float> low;
    std::vector<float> high;
    if (minima && maxima) {
        low.assign(minima, minima + stepCount);
        high.assign(maxima, maxima + stepCount);
    } else {
        fnStepRanges(steps, low, high);
    }
    std::vector<double> stepTimes(static_cast<std::size_t>(stepCount), 0.0);
    if (times)
        stepTimes.assign(times, times + stepCount);
    // A step's flags are one per active item, which need not be one per
    // value; a missing row becomes an empty one, which the creation refuses.
    std::vector<std::vector<unsigned char>> flags;
    if (activity && activity[0])
        for (int step = 0; step < stepCount; ++step)
            flags.push_back(activity[step]
                                ? std::vector<unsigned char>(
                                      activity[step], activity[step] + std::max(activityCount, 0))
                                : std::vector<unsigned char>());
    return fnCreateFunctionFromVector(steps, name, this, activityCount, low, high, stepTimes,
                                      objectKind, flags.empty() ? nullptr : &flags, parent);
}

functionrec *FunctionList::CreateDataSetFromVectors(
    const std::string &name, const std::vector<std::vector<float>> &values,
    const std::vector<double> &times, int activityCount, int objectKind, int,
    const std::vector<std::vector<unsigned char>> *activity, const std::vector<float> *minima,
    const std::vector<float> *maxima, zyl::ETreeItem *parent) {
    std::vector<float> low;
    std::vector<float> high;
    fnStepRanges(values, low, high);
    return fnCreateFunctionFromVector(values, name, this, activityCount, minima ? *minima : low,
                                      maxima ? *maxima : high, times, objectKind, activity, parent);
}

void FunctionList::AppendTimeSteps(const functionrec *dataset, const vertexrec *point,
                                   std::vector<std::pair<double, double>> &series) {
    series.clear();
    const zyl::ETreeItem *owner =
        dataset ? ProjectTree::FindAncestorOfKind(dataset->treeItem, zyl::ETreeItem::TISCAT2D)
                : nullptr;
    if (!owner || !owner->GetVertices() || !point || point->id < 1 ||
        point->id > owner->GetVertices()->count)
        return;
    const int count = owner->GetVertices()->count;
    for (const timesteprec *step = dataset->steps.get(); step; step = step->next.get()) {
        std::vector<float> values;
        std::vector<unsigned char> flags;
        if (!fnReadValuesAndActivity(dataset->path, step->offset, count, count, values, flags))
            return;
        series.emplace_back(step->time, values[point->id - 1]);
    }
}

void FunctionList::DeleteDataSet(functionrec *dataset) { fnDeleteFunction(this, dataset); }

int fnSetActiveFunctionByIndex(FunctionList *scalars, FunctionList *vectors, int position) {
    FunctionList *list = scalars ? scalars : vectors;
    functionrec *dataset = list ? list->At(position) : nullptr;
    if (!dataset)
        return -1;
    list->SetActiveFunction(dataset);
    return scalars ? 0 : 1;
}
