#pragma once

#include <string>
#include <vector>

namespace zyl {
class EDataSet;
}

// The calculator's view of the dataset list of the object it works on: the
// datasets an expression names ("d1" is the first), their time steps, and
// the creation and deletion of datasets. dscalcfunctionlist gives it over the
// program's dataset list; the calculator keeps no other state about datasets.
class dscalclist {
  public:
    virtual ~dscalclist() = default;
    // The first dataset, null for an empty list; then each one's successor.
    virtual zyl::EDataSet *First() = 0;
    virtual zyl::EDataSet *Next(zyl::EDataSet *dataset) = 0;
    virtual int GetNumTimes(zyl::EDataSet *dataset) = 0;
    // -9999999 for an index outside the steps.
    virtual double GetTime(zyl::EDataSet *dataset, int index) = 0;
    virtual int GetActiveTimeStepIndex(zyl::EDataSet *dataset) = 0;
    virtual double GetRefValue(zyl::EDataSet *dataset) = 0;
    // The values (numvalues) and, when the step has any, the activity flags
    // (numactive) of a step; false with empty values when it cannot be read.
    virtual bool GetTimeStepValues(zyl::EDataSet *dataset, int step, std::vector<float> &values,
                                   std::vector<unsigned char> &flags, int numvalues,
                                   int numactive) = 0;
    virtual void SetName(zyl::EDataSet *dataset, const char *name) = 0;
    virtual void SetDataLocation(zyl::EDataSet *dataset, int location) = 0;
    // The project-tree item under which a dataset's item lies; null for none.
    virtual const void *GetParentItem(zyl::EDataSet *dataset) = 0;
    // A new dataset of values.size() steps for the given module; an empty
    // activity row means the step has no flags, no times means 0 for every
    // step. Null on failure.
    virtual zyl::EDataSet *
    NewDataSet(const char *name, const std::vector<std::vector<float>> &values, int numvalues,
               int numactive, const std::vector<double> *times, int module, double refValue,
               const std::vector<float> &minima, const std::vector<float> &maxima,
               const std::vector<std::vector<unsigned char>> &activity, const void *parentItem) = 0;
    virtual void DeleteDataSet(zyl::EDataSet *dataset) = 0;
};
