#pragma once

#include "shared/datasets/DataCalculatorList.h"

class FunctionList;

// The calculator's datasets are those of a data object's scalar list; every
// dataset the calculator is handed comes from that list, so each is a
// functionrec with its steps in its binary dataset file.
class dscalcfunctionlist : public dscalclist {
  public:
    explicit dscalcfunctionlist(FunctionList &list) : m_list(list) {}

    zyl::EDataSet *First() override;
    zyl::EDataSet *Next(zyl::EDataSet *dataset) override;
    int GetNumTimes(zyl::EDataSet *dataset) override;
    double GetTime(zyl::EDataSet *dataset, int index) override;
    int GetActiveTimeStepIndex(zyl::EDataSet *dataset) override;
    double GetRefValue(zyl::EDataSet *dataset) override;
    bool GetTimeStepValues(zyl::EDataSet *dataset, int step, std::vector<float> &values,
                           std::vector<unsigned char> &flags, int numvalues,
                           int numactive) override;
    void SetName(zyl::EDataSet *dataset, const char *name) override;
    void SetDataLocation(zyl::EDataSet *dataset, int location) override;
    const void *GetParentItem(zyl::EDataSet *dataset) override;
    zyl::EDataSet *NewDataSet(const char *name, const std::vector<std::vector<float>> &values,
                              int numvalues, int numactive, const std::vector<double> *times,
                              int module, double refValue, const std::vector<float> &minima,
                              const std::vector<float> &maxima,
                              const std::vector<std::vector<unsigned char>> &activity,
                              const void *parentItem) override;
    void DeleteDataSet(zyl::EDataSet *dataset) override;

  private:
    FunctionList &m_list;
};
