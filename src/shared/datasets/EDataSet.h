#pragma once

#include "platform/mfc/CString.h"

#include <string>
#include <vector>

class functionrec;

namespace zyl {

// A named quantity given at every point of a data object for one or more
// time steps. Index-based accessors answer the no-data value for an index
// outside the steps; index-based setters then do nothing.
class EDataSet {
  public:
    static constexpr double kNoData = -9999999.0;

    EDataSet() = default;
    virtual ~EDataSet() = default;
    EDataSet(const EDataSet &) = delete;
    EDataSet &operator=(const EDataSet &) = delete;

    virtual CString GetName() const { return CString(m_name); }
    virtual std::string GetNameStd() const { return m_name; }
    virtual functionrec *GetNext() const = 0;
    virtual int GetActiveTimeStepIndex() const { return m_activeStepIndex; }
    virtual double GetTimeStepMax(int index) const = 0;
    virtual double GetTimeStepMin(int index) const = 0;
    virtual void SetActiveTimeStepIndex(int index) = 0;
    virtual void SetTimeStepMax(int index, double value) = 0;
    virtual void SetTimeStepMin(int index, double value) = 0;
    virtual bool GetVectorValues(int index, std::vector<float> &vectors,
                                 std::vector<unsigned char> &flags) = 0;
    // Values and flags of the step; false unless both counts are given and
    // the step is read.
    virtual bool GetValues(int index, std::vector<float> &values, std::vector<unsigned char> &flags,
                           const int *valueCount, const int *flagCount) = 0;
    virtual void SetName(const std::string &name) { m_name = name; }
    // 1 when the values belong to the cells of a 2-D grid, 0 for nodes.
    virtual void SetDataLocation(int location) { m_dataLocation = location; }
    virtual int GetDataLocation() const { return m_dataLocation; }
    virtual int GetAuxInt1() const { return m_auxInt1; }
    virtual int GetAuxInt2() const { return m_auxInt2; }
    virtual int GetNumTimeSteps() const { return m_stepCount; }
    // Appends the time of every step; the vector is not emptied first.
    virtual void GetTimes(std::vector<double> &times) const = 0;
    virtual double GetTime(int index) const = 0;
    virtual double GetNoDataValue() const { return m_noData; }
    virtual void SetTime(int index, double time) = 0;
    virtual void SetNoDataValue(double value) { m_noData = value; }
    virtual void SetAuxInt1(int value) { m_auxInt1 = value; }
    virtual void SetAuxInt2(int value) { m_auxInt2 = value; }
    virtual void SetNumTimeSteps(int count) { m_stepCount = count; }

  protected:
    std::string m_name;
    int m_activeStepIndex = 0;
    int m_stepCount = 0;
    double m_noData = kNoData;
    int m_auxInt1 = 0;
    int m_auxInt2 = 0;
    // Nodes unless a creator says cells.
    int m_dataLocation = 0;
};

} // namespace zyl
