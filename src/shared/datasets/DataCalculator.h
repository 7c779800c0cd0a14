#pragma once

#include "shared/datasets/DataCalculatorRecords.h"

#include <cmath>
#include <string>
#include <vector>

// The data calculator's expression language: tokens, precedence, the
// operations on numbers and the positioned error texts. Every routine returns
// an empty text on success and a message for the user otherwise.

// The operation codes.
enum dsoperation {
    DS_PLUS = 0,
    DS_MINUS = 1,
    DS_TIMES = 2,
    DS_DIVIDE = 3,
    DS_ABS = 4,
    DS_SQRT = 5,
    DS_AVG = 6,
    DS_AVE = 7,
    DS_MIN = 8,
    DS_MAX = 9,
    DS_TRUNC = 10,
    DS_LN = 11,
    DS_POWER = 12,
    DS_LOG = 13,
    DS_OPEN = 14,
    DS_CLOSE = 15,
    DS_LIST = 16,
    DS_NUMBER = 17,
    DS_DATASET = 18,
    DS_EXPONENT = 19,
    DS_TIMESTEP = 20,
    DS_ALL = 21
};

// Which way the clamp of "trunc" works on datasets: below keeps the larger
// value, above the smaller.
enum class dsclampdirection { below, above };
dsclampdirection &dsiClampDirection();

// "^" of numbers and of dataset values: 0 for a zero base; a negative base
// is raised to the exponent truncated to an integer.
template <class T> T dsiPower(T base, T exponent) {
    if (base == 0)
        return 0;
    return std::pow(base, base > 0 ? exponent : std::trunc(exponent));
}

std::string dsiTokenizeExpression(const std::string &expression, std::vector<dstokenrec> &tokens);
std::string dsiEvaluateTokens(dscalcrec &calc, std::vector<dsoperandrec> &results, int first,
                              int end);
std::string dsiApplyOperation(dscalcrec &calc, const std::vector<dsoperandrec> &left,
                              dstokenrec token, std::vector<dsoperandrec> right,
                              std::vector<dsoperandrec> &results);
std::string dsiEvaluateExpression(dscalcrec &calc, std::vector<dsoperandrec> &results);
