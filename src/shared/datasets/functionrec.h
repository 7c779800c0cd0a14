#pragma once

#include "shared/contours/cnContourOptions.h"
#include "shared/datasets/EDataSet.h"
#include "shared/datasets/reftimerec.h"
#include "zylng/geometry/Pt.h"

#include <cfloat>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zyl {
class EGuidManager;
class ETreeItem;
} // namespace zyl

// One time step of a dataset: its time, the range of its active values and
// where its contents lie in the dataset's binary file.
struct timesteprec {
    std::unique_ptr<timesteprec> next;
    double time = 0;
    double max = 0;
    double min = 0;
    // Right behind the step's card 200; 0 while not written.
    std::int64_t offset = 0;
};

// A dataset whose time steps live in its own binary dataset file. It is
// created, linked into its list and deleted only by the dataset operations
// (fnNewFunction, fnDeleteFunction); the list does not free it.
class functionrec : public zyl::EDataSet {
  public:
    explicit functionrec(int creatorTag = 0);
    ~functionrec() override;

    functionrec *GetNext() const override { return next; }
    double GetTimeStepMax(int index) const override;
    double GetTimeStepMin(int index) const override;
    void SetActiveTimeStepIndex(int index) override;
    void SetTimeStepMax(int index, double value) override;
    void SetTimeStepMin(int index, double value) override;
    // Gives no vectors: empties both outputs and answers false.
    bool GetVectorValues(int index, std::vector<float> &vectors,
                         std::vector<unsigned char> &flags) override;
    bool GetValues(int index, std::vector<float> &values, std::vector<unsigned char> &flags,
                   const int *valueCount, const int *flagCount) override;
    // Renames the tree item too.
    void SetName(const std::string &name) override;
    void GetTimes(std::vector<double> &times) const override;
    double GetTime(int index) const override;
    void SetTime(int index, double time) override;

    // The step at the index, or none.
    timesteprec *StepAt(int index) const;
    // Ascending by time; equal times keep their order.
    void SortTimeSteps();
    // The active step becomes the node; its index -1 when it is not a step.
    void SetActiveTimeStep(timesteprec *step);
    // Frees every step; the file stays.
    void ClearTimeSteps();
    // With steps: deletes the owned file, takes a new file name (not
    // creating it) and frees the steps.
    void ResetBinaryFile();
    double GetMax() const { return max; }
    // Also the bound of the contour options.
    void SetMax(double value);
    void SetMin(double value);
    // The step nearest in time (the later of two equally near); none without
    // steps.
    timesteprec *FindNearestTimeStep(double time) const;
    // The values at any time, interpolated linearly between the steps around
    // it; a time before the first step gives the first step's values.
    bool GetValuesAtTime(double time, std::vector<float> &values,
                         std::vector<unsigned char> &flags);
    bool IsTransient() const { return m_stepCount >= 2; }
    // The tree item lies below a solution item.
    bool IsInSolution() const;
    std::string GetSolutionName() const;
    bool IsVectorItem() const;
    // Active in the list that its tree item reports.
    bool IsActiveInOwner() const;
    // The object type of the binary file, by the module of the tree item: 4
    // 2-D grid, 5 2-D scatter set, 1 otherwise.
    int GetObjectTypeCode() const;
    // (time, value) of every step at the scatter point nearest to (x, y), or
    // at the 2-D grid cell holding it, by the owner of the tree item; the
    // series is left alone for another owner.
    void GetTimeSeriesAtPoint(const Pt3d &point, std::vector<std::pair<double, double>> &series);
    void GetNearestPointTimeSeries(double x, double y,
                                   std::vector<std::pair<double, double>> &series);
    void GetCellTimeSeries(double x, double y, std::vector<std::pair<double, double>> &series);
    // One text per step: its date ("%m/%d/%Y %I:%M:%S %p") or its value.
    void GetTimeStepStrings(std::vector<std::string> &texts, bool asDates) const;
    // One date and one time text per step; dates before 1900 are written
    // unpadded, as "1/1/1899" and "1:30:00 AM".
    void GetTimeStepDateTimeStrings(std::vector<std::string> &dates,
                                    std::vector<std::string> &times) const;

    std::unique_ptr<timesteprec> steps;
    // Full path of the binary dataset file.
    std::string path;
    std::unique_ptr<zyl::EGuidManager> guid;
    functionrec *next = nullptr;
    reftimerec refTime;
    // The file was made for this dataset and goes with it.
    unsigned char ownsFile = 1;
    // 0 ordinary; a vector dataset's vector type; 1 the magnitude of a vector
    // dataset. Files are read only for 0 and 1.
    unsigned char vectorType = 0;
    int creatorTag = 0;
    std::unique_ptr<cnContourOptions> contourOptions;
    double max = -DBL_MAX;
    double min = DBL_MAX;
    timesteprec *activeStep = nullptr;
    zyl::ETreeItem *treeItem = nullptr;
};

// Puts a new step at the head of the steps (offset 0) and counts it; none
// after the out-of-memory report.
timesteprec *fniNewFunctionTimeStep(functionrec *dataset);
// The last step not later than the time by more than 1e-6; the first step
// when even that is later.
timesteprec *fnFindTimeStepAtOrBefore(double time, const functionrec *dataset);
// The values of the step from the dataset's file; its flags through `flags`
// when given. None when there is nothing to read or the read failed.
std::unique_ptr<float[]> fnReadStepValues(const functionrec *dataset, const timesteprec *step,
                                          int valueCount, int flagCount,
                                          std::unique_ptr<unsigned char[]> *flags);
// The same into the caller's buffer, kept from step to step; false when there
// is nothing to read or the read failed.
bool fnReadStepValuesInto(const functionrec *dataset, const timesteprec *step, int valueCount,
                          int flagCount, std::vector<float> &values,
                          std::unique_ptr<unsigned char[]> &flags);
// The vectors of the step; empty when there is nothing to read.
std::vector<Pt3d> fnReadStepVectors(const functionrec *dataset, const timesteprec *step,
                                    int vectorCount, int flagCount,
                                    std::vector<unsigned char> &flags);
