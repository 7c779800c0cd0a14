#include "shared/datasets/DataCalculatorFunctionList.h"

#include "shared/datasets/FunctionList.h"
#include "shared/datasets/functionrec.h"
#include "shared/etree/ETreeItem.h"

namespace {

functionrec *dsfFunction(zyl::EDataSet *dataset) { return static_cast<functionrec *>(dataset); }

} // namespace

zyl::EDataSet *dscalcfunctionlist::First() { return m_list.GetHead(); }

zyl::EDataSet *dscalcfunctionlist::Next(zyl::EDataSet *dataset) { return dataset->GetNext(); }

int dscalcfunctionlist::GetNumTimes(zyl::EDataSet *dataset) { return dataset->GetNumTimeSteps(); }

double dscalcfunctionlist::GetTime(zyl::EDataSet *dataset, int index) {
    return dataset->GetTime(index);
}

int dscalcfunctionlist::GetActiveTimeStepIndex(zyl::EDataSet *dataset) {
    return dataset->GetActiveTimeStepIndex();
}

// The list keeps no reference value: every dataset has the unset one.
double dscalcfunctionlist::GetRefValue(zyl::EDataSet *) { return zyl::EDataSet::kNoData; }

bool dscalcfunctionlist::GetTimeStepValues(zyl::EDataSet *dataset, int step,
                                           std::vector<float> &values,
                                           std::vector<unsigned char> &flags, int numvalues,
                                           int numactive) {
    return dataset->GetValues(step, values, flags, &numvalues, &numactive);
}

void dscalcfunctionlist::SetName(zyl::EDataSet *dataset, const char *name) {
    dataset->SetName(name);
}

void dscalcfunctionlist::SetDataLocation(zyl::EDataSet *dataset, int location) {
    dataset->SetDataLocation(location);
}

const void *dscalcfunctionlist::GetParentItem(zyl::EDataSet *dataset) {
    const zyl::ETreeItem *item = dsfFunction(dataset)->treeItem;
    return item ? item->GetParent() : nullptr;
}

zyl::EDataSet *
dscalcfunctionlist::NewDataSet(const char *name, const std::vector<std::vector<float>> &values, int,
                               int numactive, const std::vector<double> *times, int module, double,
                               const std::vector<float> &minima, const std::vector<float> &maxima,
                               const std::vector<std::vector<unsigned char>> &activity,
                               const void *parentItem) {
    // An empty first activity row means the steps have no flags.
    const bool flagged = !activity.empty() && !activity.front().empty();
    return m_list.CreateDataSetFromVectors(
        name, values, times ? *times : std::vector<double>(values.size(), 0.0), numactive, module,
        0, flagged ? &activity : nullptr, &minima, &maxima,
        static_cast<zyl::ETreeItem *>(const_cast<void *>(parentItem)));
}

void dscalcfunctionlist::DeleteDataSet(zyl::EDataSet *dataset) {
    m_list.DeleteDataSet(dsfFunction(dataset));
}
