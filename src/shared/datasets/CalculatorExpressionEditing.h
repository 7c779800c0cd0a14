#pragma once

#include <string>

class dscalclist;
namespace zyl {
class EDataSet;
}

// How the data calculator writes terms and templates into its expression.

// The dataset's term: "d" and its position in the list, with ":all" or
// ":" and the 1-based selected step when it has more than one step.
std::string fnCalculatorTerm(dscalclist &list, zyl::EDataSet *dataset, bool allSteps,
                             int selectedStep);

// What an operator or function button inserts and which part of it is
// selected afterwards (an empty selection is the caret).
struct CalculatorInsertion {
    const char *text;
    int offset;
    int length;
};
// The insertion of the button with that control id; none for other ids.
const CalculatorInsertion *fnCalculatorButtonInsertion(int buttonId);

// Replaces the selection [start, end) of the expression by the text and
// selects from start + offset over length characters.
void fnInsertIntoExpression(std::string &expression, int &start, int &end, const std::string &text,
                            int offset, int length);
