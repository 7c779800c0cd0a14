#pragma once

#include "platform/mfc/CString.h"
#include "shared/datasets/DataCalculatorList.h"
#include "shared/datasets/DataCalculatorRecords.h"

#include <string>

// The data calculator's operations in which an operand is a dataset: values
// are read step by step as floats, combined per position and filed as a new
// dataset of the list. Intermediate datasets are deleted as soon as an
// operation has consumed them, and whatever is left of them when the
// evaluation ends, on success or on error.
class dscalcdatasetoperations : public dscalcdatasets {
  public:
    explicit dscalcdatasetoperations(dscalclist &list) : m_list(list) {}
    ~dscalcdatasetoperations() override;

    zyl::EDataSet *FindDataSet(int n) override;
    int GetNumTimes(zyl::EDataSet *dataset) override;
    std::string DoDataSetOperation(dscalcrec &calc, int code, dsoperandrec &left,
                                   dsoperandrec &right) override;
    std::string DoUnaryDataSetOperation(dscalcrec &calc, int code, dsoperandrec &operand) override;
    std::string DoTimeStepOperation(dscalcrec &calc, int code, dsoperandrec &operand) override;
    bool CheckDataSets(dscalcrec &calc, std::string &message) override;

    // The result stays in the list: it is no longer an intermediate one.
    void Keep(zyl::EDataSet *dataset);

  private:
    bool PerformOperations(dscalcrec &calc, int code, dsoperandrec &a, dsoperandrec &b);
    bool PerformTimeStepOperation(dscalcrec &calc, int code, dsoperandrec &operand);
    void Consume(dsoperandrec &operand);
    void BecomeResult(dsoperandrec &operand, zyl::EDataSet *dataset, int steps);

    dscalclist &m_list;
    std::vector<zyl::EDataSet *> m_temporaries;
};

// The name under which dataset is written in an expression: "d" and its
// position in the list from 1; for a dataset not in the list, the list's
// length plus 1.
std::string dsFormatExpressionText(dscalclist &list, zyl::EDataSet *dataset);

// Evaluates expression over the datasets of list into a new dataset named
// resultName. error is empty on success; result is set on success only.
void dsComputeDataSet(std::string &error, zyl::EDataSet **result, const CString &expression,
                      const CString &resultName, dscalclist &list, int numvalues, int numactive);
