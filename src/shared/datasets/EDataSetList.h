#pragma once

#include <string>
#include <vector>

class functionrec;

namespace zyl {

class ETreeItem;

// The datasets of one kind (scalar or vector) that a data object holds.
class EDataSetList {
  public:
    virtual ~EDataSetList() = default;
    // A scalar dataset of one float array per step; minima and maxima are
    // computed unless both are given, times are 0 unless given.
    virtual functionrec *
    CreateDataSetFromArrays(const std::string &name, const float *const *values, int valueCount,
                            int activityCount, const double *times, int stepCount, int objectKind,
                            double noData, const float *minima, const float *maxima,
                            const unsigned char *const *activity, ETreeItem *parent, bool flag) = 0;
    // A scalar dataset of one value vector per step; missing minima and
    // maxima are computed from the values.
    virtual functionrec *
    CreateDataSetFromVectors(const std::string &name, const std::vector<std::vector<float>> &values,
                             const std::vector<double> &times, int activityCount, int objectKind,
                             int unused, const std::vector<std::vector<unsigned char>> *activity,
                             const std::vector<float> *minima, const std::vector<float> *maxima,
                             ETreeItem *parent) = 0;
    // Removes the dataset from the list and deletes it with its binary file.
    virtual void DeleteDataSet(functionrec *dataset) = 0;
};

} // namespace zyl
