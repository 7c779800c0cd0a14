#include "shared/datasets/functionrec.h"

#include "Shared1/dataio/TempFileNames.h"
#include "Shared1/util/EGuidManager.h"
#include "Shared1/util/StringPrintf.h"
#include "platform/mfc/COleDateTime.h"
#include "shared/datasets/BinaryDatasetFile.h"
#include "shared/datasets/DatasetOperations.h"
#include "shared/datasets/DatasetTimeConversions.h"
#include "shared/datasets/FunctionList.h"
#include "shared/datasets/fdgridrecord.h"
#include "shared/etree/ETreeItem.h"
#include "shared/general/gen_messages.h"
#include "source/terrain/grid2d/fdGridGeometry.h"
#include "source/terrain/tin/vertexset.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <new>

namespace {

// Steps closer in time than this are the same step.
constexpr double kSameStepTime = 1e-6;

// The number of values of the data object that owns the dataset's tree item.
int OwnerValueCount(const zyl::ETreeItem *item) {
    for (const zyl::ETreeItem *up = item ? item->GetParent() : nullptr; up; up = up->GetParent()) {
        const int kind = up->GetKind();
        if (kind == zyl::ETreeItem::TISCAT2D || kind == zyl::ETreeItem::TITIN)
            return up->GetVertices() ? up->GetVertices()->count : 0;
        if (kind == zyl::ETreeItem::TI2DGRID) {
            int cells = 0;
            int nodes = 0;
            fdGetNumCellsAndNodes(up->GetGrid(), cells, nodes);
            return up->GetGrid() && up->GetGrid()->type == 1 ? cells : nodes;
        }
    }
    return 0;
}

} // namespace

functionrec::functionrec(int tag) : guid(std::make_unique<zyl::EGuidManager>()), creatorTag(tag) {
    m_activeStepIndex = -1;
    refTime.unit = 1;
    refTime.stepunit = 4;
}

functionrec::~functionrec() { ClearTimeSteps(); }

timesteprec *functionrec::StepAt(int index) const {
    if (index < 0)
        return nullptr;
    timesteprec *step = steps.get();
    for (; step && index > 0; --index)
        step = step->next.get();
    return step;
}

double functionrec::GetTimeStepMax(int index) const {
    const timesteprec *step = StepAt(index);
    return step ? step->max : kNoData;
}

double functionrec::GetTimeStepMin(int index) const {
    const timesteprec *step = StepAt(index);
    return step ? step->min : kNoData;
}

void functionrec::SetActiveTimeStepIndex(int index) {
    m_activeStepIndex = index;
    activeStep = StepAt(index);
}

void functionrec::SetTimeStepMax(int index, double value) {
    if (timesteprec *step = StepAt(index))
        step->max = value;
}

void functionrec::SetTimeStepMin(int index, double value) {
    if (timesteprec *step = StepAt(index))
        step->min = value;
}

bool functionrec::GetVectorValues(int, std::vector<float> &vectors,
                                  std::vector<unsigned char> &flags) {
    vectors.clear();
    flags.clear();
    return false;
}

bool functionrec::GetValues(int index, std::vector<float> &values,
                            std::vector<unsigned char> &flags, const int *valueCount,
                            const int *flagCount) {
    values.clear();
    flags.clear();
    if (!valueCount || !flagCount)
        return false;
    std::unique_ptr<unsigned char[]> stepFlags;
    const std::unique_ptr<float[]> read =
        fnReadStepValues(this, StepAt(index), *valueCount, *flagCount, &stepFlags);
    if (!read)
        return false;
    values.assign(read.get(), read.get() + *valueCount);
    if (stepFlags)
        flags.assign(stepFlags.get(), stepFlags.get() + *flagCount);
    return true;
}

void functionrec::SetName(const std::string &name) {
    m_name = name;
    if (treeItem)
        treeItem->SetName(name);
}

void functionrec::GetTimes(std::vector<double> &times) const {
    for (const timesteprec *step = steps.get(); step; step = step->next.get())
        times.push_back(step->time);
}

double functionrec::GetTime(int index) const {
    const timesteprec *step = StepAt(index);
    return step ? step->time : kNoData;
}

void functionrec::SetTime(int index, double time) {
    if (timesteprec *step = StepAt(index))
        step->time = time;
}

void functionrec::SortTimeSteps() {
    std::vector<std::unique_ptr<timesteprec>> nodes;
    for (std::unique_ptr<timesteprec> step = std::move(steps); step;) {
        std::unique_ptr<timesteprec> rest = std::move(step->next);
        nodes.push_back(std::move(step));
        step = std::move(rest);
    }
    std::stable_sort(nodes.begin(), nodes.end(),
                     [](const auto &a, const auto &b) { return a->time < b->time; });
    for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
        (*node)->next = std::move(steps);
        steps = std::move(*node);
    }
}

void functionrec::SetActiveTimeStep(timesteprec *step) {
    activeStep = step;
    m_activeStepIndex = -1;
    int index = 0;
    for (const timesteprec *at = steps.get(); at; at = at->next.get(), ++index)
        if (at == step) {
            m_activeStepIndex = index;
            break;
        }
}

void functionrec::ClearTimeSteps() {
    // One node at a time: a long chain would otherwise be freed recursively.
    while (steps)
        steps = std::move(steps->next);
    activeStep = nullptr;
    m_activeStepIndex = -1;
    SetNumTimeSteps(0);
}

void functionrec::ResetBinaryFile() {
    if (!steps)
        return;
    if (ownsFile)
        std::remove(path.c_str());
    path = daGetTempFileNameStd(".scl");
    ClearTimeSteps();
}

void functionrec::SetMax(double value) {
    max = value;
    if (contourOptions)
        contourOptions->datamax = value;
}

void functionrec::SetMin(double value) {
    min = value;
    if (contourOptions)
        contourOptions->datamin = value;
}

timesteprec *functionrec::FindNearestTimeStep(double time) const {
    timesteprec *at = steps.get();
    if (!at || !at->next)
        return at;
    while (time > at->next->time) {
        at = at->next.get();
        if (!at->next)
            return at;
    }
    timesteprec *after = at->next.get();
    return std::fabs(time - at->time) < std::fabs(time - after->time) ? at : after;
}

bool functionrec::GetValuesAtTime(double time, std::vector<float> &values,
                                  std::vector<unsigned char> &flags) {
    values.clear();
    flags.clear();
    const int count = OwnerValueCount(treeItem);
    timesteprec *before = fnFindTimeStepAtOrBefore(time, this);
    if (!before)
        return false;
    std::unique_ptr<unsigned char[]> stepFlags;
    if (std::fabs(time - before->time) < kSameStepTime || time < before->time) {
        const std::unique_ptr<float[]> read =
            fnReadStepValues(this, before, count, count, &stepFlags);
        if (!read)
            return false;
        values.assign(read.get(), read.get() + count);
    } else {
        const timesteprec *after = before->next.get();
        if (!after)
            return false;
        const std::unique_ptr<float[]> first =
            fnReadStepValues(this, before, count, count, nullptr);
        const std::unique_ptr<float[]> second =
            fnReadStepValues(this, after, count, count, &stepFlags);
        if (!first || !second)
            return false;
        const double fraction = (time - before->time) / (after->time - before->time);
        values.resize(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i)
            values[i] = static_cast<float>((second[i] - first[i]) * fraction + first[i]);
    }
    if (stepFlags)
        flags.assign(stepFlags.get(), stepFlags.get() + count);
    activeStep = before;
    return true;
}

bool functionrec::IsInSolution() const {
    return ProjectTree::FindAncestorOfKind(treeItem, zyl::ETreeItem::TISOLUTION) != nullptr;
}

std::string functionrec::GetSolutionName() const {
    const zyl::ETreeItem *solution =
        ProjectTree::FindAncestorOfKind(treeItem, zyl::ETreeItem::TISOLUTION);
    return solution ? solution->GetName() : std::string();
}

bool functionrec::IsVectorItem() const {
    return treeItem && treeItem->GetKind() == zyl::ETreeItem::TIVFUNC;
}

bool functionrec::IsActiveInOwner() const {
    if (!treeItem)
        return false;
    const int kind = treeItem->GetKind();
    if (kind != zyl::ETreeItem::TIVFUNC && kind != zyl::ETreeItem::TIFUNC &&
        kind != zyl::ETreeItem::TIINDEXMAP)
        return false;
    return treeItem->GetList() && treeItem->GetList()->GetActiveFunction() == this;
}

int functionrec::GetObjectTypeCode() const {
    const int module = treeItem ? treeItem->GetModule() : -1;
    return module == 6 ? 4 : module == 7 ? 5 : 1;
}

void functionrec::GetTimeSeriesAtPoint(const Pt3d &point,
                                       std::vector<std::pair<double, double>> &series) {
    if (ProjectTree::FindAncestorOfKind(treeItem, zyl::ETreeItem::TISCAT2D))
        GetNearestPointTimeSeries(point.x, point.y, series);
    else if (ProjectTree::FindAncestorOfKind(treeItem, zyl::ETreeItem::TI2DGRID))
        GetCellTimeSeries(point.x, point.y, series);
}

void functionrec::GetNearestPointTimeSeries(double x, double y,
                                            std::vector<std::pair<double, double>> &series) {
    const zyl::ETreeItem *owner =
        ProjectTree::FindAncestorOfKind(treeItem, zyl::ETreeItem::TISCAT2D);
    const vertexrec *nearest = nullptr;
    if (owner && owner->GetVertices())
        tnFindNearestVertexLinear(*owner->GetVertices(), x, y, nearest);
    if (nearest)
        FunctionList::AppendTimeSteps(this, nearest, series);
}

void functionrec::GetCellTimeSeries(double x, double y,
                                    std::vector<std::pair<double, double>> &series) {
    fnGridScope scope;
    const fdgridrecord *grid = fnBeginGridScope(scope, false);
    series.clear();
    const fdcellrec *cell = fdFindCell(grid, x, y);
    int cells = 0;
    int nodes = 0;
    fdGetNumCellsAndNodes(grid, cells, nodes);
    const int index = cell ? (cell->i - 1) * grid->ncellsx + (cell->j - 1) : -1;
    for (const timesteprec *step = steps.get(); cell && index < cells && step;
         step = step->next.get()) {
        std::vector<float> values;
        std::vector<unsigned char> flags;
        if (!fnReadValuesAndActivity(path, step->offset, cells, cells, values, flags))
            break;
        series.emplace_back(step->time, values[index]);
    }
    fnEndGridScope(scope);
}

namespace {

// The calendar date of a step, to the whole second.
COleDateTime StepDateTime(const reftimerec &reference, double value, reftimerec &parts) {
    fnStepDate(reference, value, 4, parts);
    return COleDateTime(parts.year, parts.month, parts.day, parts.hour, parts.minute,
                        static_cast<int>(parts.seconds));
}

std::string TwoDigits(int value) {
    std::string text;
    StringPrintf(text, value < 10 ? "0%d" : "%d", PrintfArg(value));
    return text;
}

} // namespace

void functionrec::GetTimeStepStrings(std::vector<std::string> &texts, bool asDates) const {
    for (const timesteprec *step = steps.get(); step; step = step->next.get()) {
        std::string text;
        reftimerec parts;
        if (asDates)
            text = StepDateTime(refTime, step->time, parts).Format("%m/%d/%Y %I:%M:%S %p");
        else
            StringPrintf(text, "%.6f", PrintfArg(step->time));
        texts.push_back(text);
    }
}

void functionrec::GetTimeStepDateTimeStrings(std::vector<std::string> &dates,
                                             std::vector<std::string> &times) const {
    for (const timesteprec *step = steps.get(); step; step = step->next.get()) {
        reftimerec parts;
        const COleDateTime date = StepDateTime(refTime, step->time, parts);
        if (date.GetStatus() == COleDateTime::valid && date.GetYear() >= 1900) {
            dates.push_back(date.Format("%m/%d/%Y"));
            times.push_back(date.Format("%I:%M:%S %p"));
            continue;
        }
        std::string text;
        StringPrintf(text, "%d/%d/%d", PrintfArg(parts.month), PrintfArg(parts.day),
                     PrintfArg(parts.year));
        dates.push_back(text);
        const int hour = parts.hour > 12 ? parts.hour - 12 : parts.hour;
        const char *half = parts.hour >= 12 ? "PM" : "AM";
        const std::string hourText = std::to_string(hour);
        const std::string minuteText = TwoDigits(parts.minute);
        const std::string secondText = TwoDigits(static_cast<int>(parts.seconds));
        StringPrintf(text, "%s:%s:%s %s", PrintfArg(&hourText), PrintfArg(&minuteText),
                     PrintfArg(&secondText), PrintfArg(half));
        times.push_back(text);
    }
}

timesteprec *fniNewFunctionTimeStep(functionrec *dataset) {
    if (!dataset)
        return nullptr;
    std::unique_ptr<timesteprec> step(new (std::nothrow) timesteprec);
    if (!step) {
        gnReportOutOfMemory("fniNewFunctionTimeStep");
        return nullptr;
    }
    step->next = std::move(dataset->steps);
    dataset->steps = std::move(step);
    dataset->SetNumTimeSteps(dataset->GetNumTimeSteps() + 1);
    return dataset->steps.get();
}

timesteprec *fnFindTimeStepAtOrBefore(double time, const functionrec *dataset) {
    timesteprec *at = dataset ? dataset->steps.get() : nullptr;
    while (at && at->next &&
           (std::fabs(at->next->time - time) < kSameStepTime || at->next->time < time))
        at = at->next.get();
    return at;
}

std::unique_ptr<float[]> fnReadStepValues(const functionrec *dataset, const timesteprec *step,
                                          int valueCount, int flagCount,
                                          std::unique_ptr<unsigned char[]> *flags) {
    if (flags)
        flags->reset();
    if (!dataset || !step || dataset->vectorType >= 2)
        return nullptr;
    return fnGetScalarDataFromBinaryFile(dataset->path, step->offset, valueCount, flagCount, flags);
}

bool fnReadStepValuesInto(const functionrec *dataset, const timesteprec *step, int valueCount,
                          int flagCount, std::vector<float> &values,
                          std::unique_ptr<unsigned char[]> &flags) {
    flags.reset();
    if (!dataset || !step || dataset->vectorType >= 2)
        return false;
    return fnReadScalarStepInto(dataset->path, step->offset, valueCount, flagCount, values, flags);
}

std::vector<Pt3d> fnReadStepVectors(const functionrec *dataset, const timesteprec *step,
                                    int vectorCount, int flagCount,
                                    std::vector<unsigned char> &flags) {
    flags.clear();
    std::vector<Pt3d> vectors;
    if (dataset && step && dataset->vectorType < 2)
        fnGetVectorDataFromBinaryFile(vectors, dataset->path, step->offset, vectorCount, flagCount,
                                      flags);
    return vectors;
}
