#pragma once

#include "shared/datasets/DataCalculatorList.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace yvd_test {

// An in-memory dataset list: datasets are records of their steps, handed to
// the calculator as opaque pointers.
struct DsMemoryDataSet {
    std::string name;
    std::vector<std::vector<float>> values;
    std::vector<std::vector<unsigned char>> activity;
    std::vector<double> times;
    std::vector<float> minima, maxima;
    int location = 2;
    int module = 0;
};

class DsMemoryList : public dscalclist {
  public:
    DsMemoryDataSet &Add(const std::string &name, std::vector<std::vector<float>> values,
                         std::vector<double> times = {}) {
        auto dataset = std::make_unique<DsMemoryDataSet>();
        dataset->name = name;
        if (times.empty())
            times.assign(values.size(), 0);
        dataset->times = times;
        dataset->activity.assign(values.size(), {});
        dataset->values = std::move(values);
        m_datasets.push_back(std::move(dataset));
        return *m_datasets.back();
    }
    static DsMemoryDataSet &Of(zyl::EDataSet *dataset) {
        return *reinterpret_cast<DsMemoryDataSet *>(dataset);
    }
    static zyl::EDataSet *Handle(DsMemoryDataSet &dataset) {
        return reinterpret_cast<zyl::EDataSet *>(&dataset);
    }
    size_t Size() const { return m_datasets.size(); }

    zyl::EDataSet *First() override {
        return m_datasets.empty() ? nullptr : Handle(*m_datasets.front());
    }
    zyl::EDataSet *Next(zyl::EDataSet *dataset) override {
        const auto at = Find(dataset);
        return at + 1 == m_datasets.end() ? nullptr : Handle(**(at + 1));
    }
    int GetNumTimes(zyl::EDataSet *dataset) override {
        return static_cast<int>(Of(dataset).values.size());
    }
    double GetTime(zyl::EDataSet *dataset, int index) override {
        const auto &times = Of(dataset).times;
        return index < 0 || index >= static_cast<int>(times.size()) ? -9999999 : times[index];
    }
    int GetActiveTimeStepIndex(zyl::EDataSet *) override { return 0; }
    double GetRefValue(zyl::EDataSet *) override { return -9999999.0; }
    bool GetTimeStepValues(zyl::EDataSet *dataset, int step, std::vector<float> &values,
                           std::vector<unsigned char> &flags, int, int) override {
        values.clear();
        flags.clear();
        const DsMemoryDataSet &d = Of(dataset);
        if (step < 0 || step >= static_cast<int>(d.values.size()))
            return false;
        values = d.values[step];
        flags = d.activity[step];
        return true;
    }
    void SetName(zyl::EDataSet *dataset, const char *name) override { Of(dataset).name = name; }
    void SetDataLocation(zyl::EDataSet *dataset, int location) override {
        Of(dataset).location = location;
    }
    const void *GetParentItem(zyl::EDataSet *) override { return nullptr; }
    zyl::EDataSet *NewDataSet(const char *name, const std::vector<std::vector<float>> &values, int,
                              int, const std::vector<double> *times, int module, double,
                              const std::vector<float> &minima, const std::vector<float> &maxima,
                              const std::vector<std::vector<unsigned char>> &activity,
                              const void *) override {
        DsMemoryDataSet &d = Add(name, values, times ? *times : std::vector<double>{});
        d.module = module;
        d.minima = minima;
        d.maxima = maxima;
        d.activity = activity;
        return Handle(d);
    }
    void DeleteDataSet(zyl::EDataSet *dataset) override { m_datasets.erase(Find(dataset)); }

  private:
    std::vector<std::unique_ptr<DsMemoryDataSet>>::iterator Find(zyl::EDataSet *dataset) {
        return std::find_if(m_datasets.begin(), m_datasets.end(),
                            [dataset](const auto &d) { return Handle(*d) == dataset; });
    }
    std::vector<std::unique_ptr<DsMemoryDataSet>> m_datasets;
};

} // namespace yvd_test
