#include "shared/datasets/CalculatorExpressionEditing.h"

#include "shared/datasets/DataCalculatorDatasets.h"

#include <algorithm>
#include <array>
#include <utility>

std::string fnCalculatorTerm(dscalclist &list, zyl::EDataSet *dataset, bool allSteps,
                             int selectedStep) {
    std::string term = dsFormatExpressionText(list, dataset);
    if (list.GetNumTimes(dataset) > 1) {
        term += ':';
        term += allSteps ? std::string("all") : std::to_string(selectedStep);
    }
    return term;
}

const CalculatorInsertion *fnCalculatorButtonInsertion(int buttonId) {
    static const std::array<std::pair<int, CalculatorInsertion>, 15> insertions{{
        {50, {"+", 1, 0}},
        {12, {"-", 1, 0}},
        {13, {"*", 1, 0}},
        {14, {"/", 1, 0}},
        {15, {"(", 1, 0}},
        {16, {")", 1, 0}},
        {17, {"log(?\?)", 4, 2}},
        {18, {"ln(?\?)", 3, 2}},
        {19, {"^", 1, 0}},
        {20, {"abs(?\?)", 4, 2}},
        {21, {"sqrt(?\?)", 5, 2}},
        {22, {"ave(??,?\?)", 4, 2}},
        {23, {"min(??,?\?)", 4, 2}},
        {24, {"max(??,?\?)", 4, 2}},
        {25, {"trunc(??,??,?\?)", 6, 2}},
    }};
    for (const auto &[id, insertion] : insertions)
        if (id == buttonId)
            return &insertion;
    return nullptr;
}

void fnInsertIntoExpression(std::string &expression, int &start, int &end, const std::string &text,
                            int offset, int length) {
    const int size = static_cast<int>(expression.size());
    start = std::clamp(start, 0, size);
    end = std::clamp(end, start, size);
    expression.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start),
                       text);
    start += offset;
    end = start + length;
}
