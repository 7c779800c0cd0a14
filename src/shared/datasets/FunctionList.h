#pragma once

#include "shared/datasets/EDataSetList.h"
#include "zylng/geometry/Pt.h"

#include <string>
#include <utility>
#include <vector>

namespace zyl {
class ETreeItem;
}
struct vertexrec;

// The scalar or the vector datasets of a data object, chained through their
// next pointers in creation order. The list is copied member-wise and frees
// nothing: datasets go only through the dataset operations.
class FunctionList : public zyl::EDataSetList {
  public:
    FunctionList() = default;
    FunctionList(const FunctionList &) = default;
    FunctionList &operator=(const FunctionList &) = default;

    // Forgets the datasets without freeing them.
    void Clear();
    bool Contains(const functionrec *dataset) const;
    functionrec *GetHead() const { return m_head; }
    int GetCount() const { return m_count; }
    // The dataset at the 0-based position, or none.
    functionrec *At(int position) const;

    functionrec *GetActiveFunction() const { return m_active; }
    // Marks the dataset's item active in the explorer; the current 2-D grid
    // frame records it as its active index map when it is one.
    void SetActiveFunction(functionrec *dataset);
    // The dataset used as the object's elevations: it alone carries the
    // suffix " (elev)".
    functionrec *GetDisplayedFunction() const { return m_displayed; }
    void SetDisplayedFunction(functionrec *dataset);
    // The two datasets of the list trade places; the active and displayed
    // marks move with the place.
    void SwapPlaces(functionrec *a, functionrec *b);
    // A new scalar dataset "elevation (elev)" under the item, made active and
    // displayed.
    functionrec *NewElevationFunction(zyl::ETreeItem *parent);

    functionrec *CreateDataSetFromArrays(const std::string &name, const float *const *values,
                                         int valueCount, int activityCount, const double *times,
                                         int stepCount, int objectKind, double noData,
                                         const float *minima, const float *maxima,
                                         const unsigned char *const *activity,
                                         zyl::ETreeItem *parent, bool flag) override;
    functionrec *
    CreateDataSetFromVectors(const std::string &name, const std::vector<std::vector<float>> &values,
                             const std::vector<double> &times, int activityCount, int objectKind,
                             int unused, const std::vector<std::vector<unsigned char>> *activity,
                             const std::vector<float> *minima, const std::vector<float> *maxima,
                             zyl::ETreeItem *parent) override;
    void DeleteDataSet(functionrec *dataset) override;

    // (time, value of the point) of every step of a scatter set's dataset;
    // the series stops at a step that cannot be read.
    static void AppendTimeSteps(const functionrec *dataset, const vertexrec *point,
                                std::vector<std::pair<double, double>> &series);

    // Values in memory that stand in for the file values of the active
    // dataset's active step; not owned.
    const float *overrideValues = nullptr;
    const Pt3d *overrideVectors = nullptr;

  private:
    friend functionrec *fnNewFunction(FunctionList *list, int itemKind, zyl::ETreeItem *parent,
                                      int creatorTag);
    friend void fnDeleteFunction(FunctionList *list, functionrec *&dataset);

    functionrec *m_head = nullptr;
    int m_count = 0;
    functionrec *m_active = nullptr;
    functionrec *m_displayed = nullptr;
};

// Activates the dataset at the position of the scalar list when one is given
// (answer 0), else of the vector list (answer 1); -1 when there is none.
int fnSetActiveFunctionByIndex(FunctionList *scalars, FunctionList *vectors, int position);
