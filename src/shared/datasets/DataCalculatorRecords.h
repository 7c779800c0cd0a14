#pragma once

#include <string>
#include <vector>

namespace zyl {
class EDataSet;
}

// One token of a calculator expression, and one row of the operation table
// the tokens are copied from.
struct dstokenrec {
    int type = 0;
    // The base precedence plus 9 for every enclosing parenthesis.
    int precedence = 0;
    std::string text;
    // Index of the first character in the expression without blanks.
    int position = 0;
    unsigned minlefttoks = 0;
    unsigned maxlefttoks = 0;
    unsigned minrighttoks = 0;
    unsigned maxrighttoks = 0;
    // A sign written right behind the token negates its first right operand.
    bool negate = false;
};

// One value produced by evaluation: a number, or a dataset (some or all of
// its time steps).
struct dsoperandrec {
    double scalar = 0;
    zyl::EDataSet *function = nullptr;
    int timestep = -1;
    bool alltimesteps = true;
    bool dataset = false;
    // A dataset made as an intermediate result of this evaluation.
    bool temp = false;
    bool negative = false;
};

struct dscalcrec;

// The datasets side of the calculator: the datasets an expression names and
// every operation in which an operand is a dataset.
class dscalcdatasets {
  public:
    virtual ~dscalcdatasets() = default;
    // The n-th dataset (from 1), null when there are fewer.
    virtual zyl::EDataSet *FindDataSet(int n) = 0;
    virtual int GetNumTimes(zyl::EDataSet *dataset) = 0;
    // Each returns an empty text or an error text; left receives the result.
    virtual std::string DoDataSetOperation(dscalcrec &calc, int code, dsoperandrec &left,
                                           dsoperandrec &right) = 0;
    virtual std::string DoUnaryDataSetOperation(dscalcrec &calc, int code,
                                                dsoperandrec &operand) = 0;
    virtual std::string DoTimeStepOperation(dscalcrec &calc, int code, dsoperandrec &operand) = 0;
    // The location checks run before evaluation; false with a message.
    virtual bool CheckDataSets(dscalcrec &calc, std::string &message) = 0;
};

// The state of one calculation.
struct dscalcrec {
    dscalcdatasets *datasets = nullptr;
    std::string expression;
    const char *resultname = "";
    std::vector<dstokenrec> tokens;
    int numvalues = 0;
    int numactive = 0;
    // 0 nodes, 1 cells, 2 not yet decided.
    int location = 2;
};
