#include "shared/datasets/CalculatorExpressionEditing.h"

#include "support/DsMemoryList.h"

#include <gtest/gtest.h>

namespace {

// Presses the button on the expression with the given selection.
std::string Press(int button, std::string expression, int &start, int &end) {
    const CalculatorInsertion *insertion = fnCalculatorButtonInsertion(button);
    EXPECT_NE(insertion, nullptr) << button;
    if (insertion)
        fnInsertIntoExpression(expression, start, end, insertion->text, insertion->offset,
                               insertion->length);
    return expression;
}

} // namespace

TEST(CalculatorExpression, TermsCarryAStepSelectorOnlyForSeveralSteps) {
    yvd_test::DsMemoryList list;
    zyl::EDataSet *threeSteps = yvd_test::DsMemoryList::Handle(list.Add("a", {{1}, {2}, {3}}));
    zyl::EDataSet *oneStep = yvd_test::DsMemoryList::Handle(list.Add("b", {{1}}));
    EXPECT_EQ(fnCalculatorTerm(list, threeSteps, true, 2), "d1:all");
    EXPECT_EQ(fnCalculatorTerm(list, threeSteps, false, 2), "d1:2");
    EXPECT_EQ(fnCalculatorTerm(list, oneStep, true, 1), "d2");
}

TEST(CalculatorExpression, ButtonsInsertTemplatesWithTheFirstPlaceholderSelected) {
    const struct {
        int button;
        const char *expression;
        int selectionStart, selectionEnd;
        const char *result;
        int start, end;
    } cases[] = {
        {23, "", 0, 0, "min(??,?\?)", 4, 6},
        {50, "d1d2", 2, 2, "d1+d2", 3, 3},
        {19, "d1", 2, 2, "d1^", 3, 3},
        {17, "x", 0, 1, "log(?\?)", 4, 6},
        {18, "", 0, 0, "ln(?\?)", 3, 5},
        {21, "", 0, 0, "sqrt(?\?)", 5, 7},
        {25, "1+", 2, 2, "1+trunc(??,??,?\?)", 8, 10},
        {16, "(d1", 3, 3, "(d1)", 4, 4},
    };
    for (const auto &c : cases) {
        int start = c.selectionStart, end = c.selectionEnd;
        EXPECT_EQ(Press(c.button, c.expression, start, end), c.result);
        EXPECT_EQ(start, c.start) << c.result;
        EXPECT_EQ(end, c.end) << c.result;
    }
    EXPECT_EQ(fnCalculatorButtonInsertion(1), nullptr);
}

TEST(CalculatorExpression, ATermReplacesTheSelectedPlaceholder) {
    yvd_test::DsMemoryList list;
    list.Add("a", {{1}});
    zyl::EDataSet *second = yvd_test::DsMemoryList::Handle(list.Add("b", {{1}}));
    int start = 0, end = 0;
    std::string expression = Press(23, "", start, end);
    const std::string term = fnCalculatorTerm(list, second, false, 1);
    fnInsertIntoExpression(expression, start, end, term, static_cast<int>(term.size()), 0);
    EXPECT_EQ(expression, "min(d2,?\?)");
    EXPECT_EQ(start, 6);
    EXPECT_EQ(end, 6);
}
