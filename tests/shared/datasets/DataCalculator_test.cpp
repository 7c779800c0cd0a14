#include "shared/datasets/DataCalculator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Evaluates an expression over no datasets: the operands, or the message.
std::string DsTestEvaluate(const std::string &expression, std::vector<dsoperandrec> &operands) {
    dscalcrec calc;
    calc.expression = expression;
    return dsiEvaluateExpression(calc, operands);
}

// Each expression over no datasets yields one number (within 1e-6) or, when
// message is not empty, fails with exactly that message.
TEST(DataCalculator, ExpressionsOverNumbers) {
    const struct {
        const char *expression;
        double value;
        const char *message;
    } cases[] = {
        {"1", 1, ""},
        {"11.539", 11.539, ""},
        {"+1", 1, ""},
        {"-1", -1, ""},
        {"1+2", 3, ""},
        {"1+-2", -1, ""},
        {"1-2", -1, ""},
        {"-1+4", 3, ""},
        {"3*2", 6, ""},
        {"3*-2", -6, ""},
        {"3*+2", 6, ""},
        {"3/2", 1.5, ""},
        {"3/-2", -1.5, ""},
        {"3^2", 9, ""},
        {"3^-2", 0.1111111111111111, ""},
        {"3e2", 300, ""},
        {"3e-2", 0.03, ""},
        {"3e(-2)", 0.03, ""},
        {"2*4-3", 5, ""},
        {"2*(4-3)", 2, ""},
        {"(3^2+4^2)^0.5", 5, ""},
        {"abs(3)", 3, ""},
        {"abs(-3)", 3, ""},
        {"abs3", 3, ""},
        {"abs-3", 3, ""},
        {"sqrt81", 9, ""},
        {"sqrt(81)", 9, ""},
        {"sqrt-(-81)", 9, ""},
        {"min(1,2)", 1, ""},
        {"max(1,2)", 2, ""},
        {"avg(1,2)", 1.5, ""},
        {"ave(1,2)", 1.5, ""},
        {"avg(1,-2)", -0.5, ""},
        {"ave(1,-2)", -0.5, ""},
        {"trunc(-9,-4,8)", -4, ""},
        {"trunc(0.1,-4,8)", 0.1, ""},
        {"trunc(9,-4,8)", 8, ""},
        {"trunc(4,6,10)", 6, ""},
        {"ln(1)", 0, ""},
        {"ln(2)", 0.6931471805599453, ""},
        {"ln2", 0.6931471805599453, ""},
        {"ln-(-2)", 0.6931471805599453, ""},
        {"log(1)", 0, ""},
        {"log(2)", 0.3010299956639812, ""},
        {"log2", 0.3010299956639812, ""},
        {"log-(-2)", 0.3010299956639812, ""},
        {"1*-2e-ln-(-5+1)*-3", 0.24652268503645333, ""},
        {"abs(-3.111)", 3.111, ""},
        {"ln(5e3)", 8.517193191416238, ""},
        {"ln(5e3)+abs(-3.111)", 11.628193191416237, ""},
        {"(ln(5e3)+abs(-3.111))", 11.628193191416237, ""},
        {"4^(ln(5e3)+abs(-3.111))", 10020050.076598594, ""},
        {"6*4^(ln(5e3)+abs(-3.111))", 60120300.45959156, ""},
        {"-5.8+6*4^(ln(5e3)+abs(-3.111))+trunc(4,6,10)", 60120300.65959156, ""},
        {"-2*-3^-ln(abs(5e3))", 1.72701e-4, ""},
        {"avg(2*5,3*6)", 14, ""},
        {"1*(7^2+8^3)", 561, ""},
        {"avg(2*5,3*6)*(7^2+8^3)", 7854, ""},
        {"-min(ln9,log8)", -0.903089987, ""},
        {"-trunc(7,4,111)*-sqrt(6)", 17.1464282, ""},
        {"-2*-3^-ln(abs(5e3))+avg(2*5,3*6)*(7^2+8^3)-min(ln9,log8)-trunc(7,4,111)*-sqrt(6)",
         7870.243511, ""},
        {"1 2", 12, ""},
        {"ABS(-2)", 2, ""},
        {"2E1", 20, ""},
        {"ln5e3", 1609.4379124341003, ""},
        {"sqrt4^2", 4, ""},
        {"5x", 5, ""},
        {"8-2-1", 5, ""},
        {"2^3^2", 64, ""},
        {"2^3e1", 80, ""},
        {"-2^2", -4, ""},
        {"--2", 2, ""},
        {"(-2)^3", -8, ""},
        {"(-2)^2.7", 4, ""},
        {"(-2)^-2", 0.25, ""},

        {"", 0, "Error: could not tokenize expression: "},
        {"(1", 0, "parens don't matchError: could not tokenize expression: (1"},
        {"2*", 0, "2*\n2^--- Error\nExpected 1(to 1) argument(s) to right of *."},
        {"min(1,2,3)", 0,
         "min(1,2,3)\n^--- Error\nExpected 1(to 2) argument(s) to the right ofmin. Found 3"},
        {"(1,2)*3", 0,
         "(1,2)*3\n(1,2)^--- Error\nExpected 1(to 1) argument(s) to the left of*. "
         "Found 2"},
        {"1+log(-1)", 0,
         "1+log(-1)\n1+^--- Error\nIn operation log:\nError: attempting log of a "
         "negative number."},
        {"x", 0, "x\n^--- Error\nIn operation x:\nError: Expected scalar, found <x>"},
        {"d1", 0, "(d1)+0\n(^--- Error\nIn operation d:\nError: Could not find dataset 1"},
        {"d1.5", 0,
         "(d1.5)+0\n(^--- Error\nIn operation d:\nError: Integer required to right of 'd'."},
        {"1:2", 0, "1:2\n1^--- Error\nIn operation ::\nError: Dataset required to left of ':'."},
        {"3/0", 0, "3/0\n3^--- Error\nIn operation /:\nError: attempting divide by zero."},
        {"sqrt(-1)", 0,
         "sqrt(-1)\n^--- Error\nIn operation sqrt:\nError: attempting square root of a negative "
         "number."},
        {"2(3)", 0, "2(3)\n^--- Error\nExpected 0(to 0) argument(s) to right of 2."},
        {"1+", 0, "1+\n1^--- Error\nExpected 1(to 1) argument(s) to right of +."},
        {"1-", 0, "1-\n1^--- Error\nExpected 1(to 1) argument(s) to right of -."},
        {"1*", 0, "1*\n1^--- Error\nExpected 1(to 1) argument(s) to right of *."},
        {"1/", 0, "1/\n1^--- Error\nExpected 1(to 1) argument(s) to right of /."},
        {"1^", 0, "1^\n1^--- Error\nExpected 1(to 1) argument(s) to right of ^."},
        {"1,", 0, "1,\n1^--- Error\nExpected 1(to 1) argument(s) to right of ,."},
        {"1e", 0, "1e\n1^--- Error\nExpected 1(to 1) argument(s) to right of e."},
        {"1(", 0, "parens don't matchError: could not tokenize expression: 1("},
        {"1)", 0, "parens don't matchError: could not tokenize expression: 1)"},
        {")1", 0, "parens don't matchError: could not tokenize expression: )1"},
        {"1*(1", 0, "parens don't matchError: could not tokenize expression: 1*(1"},
        {"1*)1", 0, "parens don't matchError: could not tokenize expression: 1*)1"},
        {"1abs(1)", 0, "1abs(1)\n1^--- Error\nExpected 0(to 0) argument(s) to left of abs."},
        {"1sqrt(1)", 0, "1sqrt(1)\n1^--- Error\nExpected 0(to 0) argument(s) to left of sqrt."},
        {"1min(1,2)", 0, "1min(1,2)\n1^--- Error\nExpected 0(to 0) argument(s) to left of min."},
        {"1max(1,2)", 0, "1max(1,2)\n1^--- Error\nExpected 0(to 0) argument(s) to left of max."},
        {"1avg(1,2)", 0, "1avg(1,2)\n1^--- Error\nExpected 0(to 0) argument(s) to left of avg."},
        {"1ave(1,2)", 0, "1ave(1,2)\n1^--- Error\nExpected 0(to 0) argument(s) to left of avg."},
        {"1trunc(1,2,3)", 0,
         "1trunc(1,2,3)\n1^--- Error\nExpected 0(to 0) argument(s) to left of trunc."},
        {"1ln(1)", 0, "1ln(1)\n1^--- Error\nExpected 0(to 0) argument(s) to left of ln."},
        {"1log(1)", 0, "1log(1)\n1^--- Error\nExpected 0(to 0) argument(s) to left of log."},
        {"*1", 0, "*1\n^--- Error\nExpected 1(to 1) argument(s) to left of *."},
        {"/1", 0, "/1\n^--- Error\nExpected 1(to 1) argument(s) to left of /."},
        {"^1", 0, "^1\n^--- Error\nExpected 1(to 1) argument(s) to left of ^."},
        {",1", 0, ",1\n^--- Error\nExpected 1(to 99) argument(s) to left of ,."},
        {"e1", 0, "e1\n^--- Error\nExpected 1(to 1) argument(s) to left of e."},
        {"abs(1)1", 0, "abs(1)1\nabs(1)^--- Error\nExpected 0(to 0) argument(s) to left of 1."},
        {"sqrt(1)1", 0, "sqrt(1)1\nsqrt(1)^--- Error\nExpected 0(to 0) argument(s) to left of 1."},
        {"min(1,2)1", 0,
         "min(1,2)1\nmin(1,2)^--- Error\nExpected 0(to 0) argument(s) to left of 1."},
        {"max(1,2)1", 0,
         "max(1,2)1\nmax(1,2)^--- Error\nExpected 0(to 0) argument(s) to left of 1."},
        {"avg(1,2)1", 0,
         "avg(1,2)1\navg(1,2)^--- Error\nExpected 0(to 0) argument(s) to left of 1."},
        {"ave(1,2)1", 0,
         "ave(1,2)1\nave(1,2)^--- Error\nExpected 0(to 0) argument(s) to left of 1."},
        {"trunc(1,2,3)1", 0,
         "trunc(1,2,3)1\ntrunc(1,2,3)^--- Error\nExpected 0(to 0) argument(s) to left of 1."},
        {"ln(1)1", 0, "ln(1)1\nln(1)^--- Error\nExpected 0(to 0) argument(s) to left of 1."},
        {"log(1)1", 0, "log(1)1\nlog(1)^--- Error\nExpected 0(to 0) argument(s) to left of 1."},
        {"1**1", 0, "1**1\n1^--- Error\nExpected 1(to 1) argument(s) to right of *."},
        {"1*/1", 0, "1*/1\n1^--- Error\nExpected 1(to 1) argument(s) to right of *."},
        {"1*^1", 0, "1*^1\n1*^--- Error\nExpected 1(to 1) argument(s) to left of ^."},
        {"1*,1", 0, "1*,1\n1^--- Error\nExpected 1(to 1) argument(s) to right of *."},
        {"1*e1", 0, "1*e1\n1*^--- Error\nExpected 1(to 1) argument(s) to left of e."},
        {"ln(0)", 0,
         "ln(0)\n^--- Error\nIn operation ln:\nError: attempting log of a negative number."},
        {"ln(-1)", 0,
         "ln(-1)\n^--- Error\nIn operation ln:\nError: attempting log of a negative number."},
        {"log(0)", 0,
         "log(0)\n^--- Error\nIn operation log:\nError: attempting log of a negative number."},
        {"log(-1)", 0,
         "log(-1)\n^--- Error\nIn operation log:\nError: attempting log of a negative number."},
    };
    for (const auto &c : cases) {
        std::vector<dsoperandrec> operands;
        const std::string error = DsTestEvaluate(c.expression, operands);
        EXPECT_EQ(error, c.message) << c.expression;
        if (*c.message == '\0') {
            ASSERT_EQ(operands.size(), 1u) << c.expression;
            EXPECT_NEAR(operands[0].scalar, c.value, 1e-6) << c.expression;
        }
    }
    std::vector<dsoperandrec> list;
    EXPECT_EQ(DsTestEvaluate("1,2,3", list), "");
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[2].scalar, 3);
}

} // namespace

namespace {

// Stands in for the datasets side: datasets are numbered addresses, each
// operation is recorded.
class DsTestDatasets : public dscalcdatasets {
  public:
    explicit DsTestDatasets(std::vector<int> steps) : m_steps(std::move(steps)) {}
    zyl::EDataSet *FindDataSet(int n) override {
        return n >= 1 && n <= static_cast<int>(m_steps.size()) ? Address(n) : nullptr;
    }
    int GetNumTimes(zyl::EDataSet *dataset) override { return m_steps[Index(dataset)]; }
    std::string DoDataSetOperation(dscalcrec &, int code, dsoperandrec &left,
                                   dsoperandrec &right) override {
        m_calls.push_back(
            Describe("binary", code, left) + " " + Describe("", -1, right) +
            (code == DS_TRUNC ? dsiClampDirection() == dsclampdirection::below ? " below" : " above"
                              : ""));
        left.dataset = true;
        left.function = Address(9);
        return "";
    }
    std::string DoUnaryDataSetOperation(dscalcrec &, int code, dsoperandrec &operand) override {
        m_calls.push_back(Describe("unary", code, operand));
        return "";
    }
    std::string DoTimeStepOperation(dscalcrec &, int code, dsoperandrec &operand) override {
        m_calls.push_back(Describe("steps", code, operand));
        return "";
    }
    bool CheckDataSets(dscalcrec &, std::string &) override { return true; }

    std::vector<std::string> m_calls;

  private:
    zyl::EDataSet *Address(int n) { return reinterpret_cast<zyl::EDataSet *>(&m_slots[n]); }
    int Index(zyl::EDataSet *dataset) {
        return static_cast<int>(reinterpret_cast<char *>(dataset) - m_slots) - 1;
    }
    std::string Describe(const char *kind, int code, const dsoperandrec &operand) {
        std::string text = kind;
        if (code >= 0)
            text += std::to_string(code) + " ";
        if (!operand.dataset)
            return text + std::to_string(static_cast<int>(operand.scalar));
        return text + "d" + std::to_string(Index(operand.function) + 1) + ":" +
               std::to_string(operand.timestep) + (operand.alltimesteps ? "all" : "") +
               (operand.negative ? "neg" : "");
    }
    std::vector<int> m_steps;
    char m_slots[16] = {};
};

TEST(DataCalculator, DatasetOperandsGoToTheDatasetsSide) {
    const struct {
        const char *expression;
        std::vector<std::string> calls;
    } cases[] = {
        {"d1", {"binary0 d1:-1all 0"}},
        {"d2:3*2", {"binary2 d2:2 2", "binary0 d9:2 0"}}, // rewritten to (d2:3*2)+0
        {"d1:all-d3", {"binary1 d1:-1all d3:0", "binary0 d9:-1all 0"}},
        {"2*-d1", {"binary2 2 d1:-1allneg"}},
        {"abs(d1)", {"unary4 d1:-1all"}},
        {"min(d1)", {"steps8 d1:-1all"}},
        {"trunc(d1,0,10)", {"binary10 d1:-1all 0 below", "binary10 d9:-1all 10 above"}},
    };
    for (const auto &c : cases) {
        DsTestDatasets datasets({3, 2, 1});
        dscalcrec calc;
        calc.datasets = &datasets;
        calc.expression = c.expression;
        std::vector<dsoperandrec> operands;
        EXPECT_EQ(dsiEvaluateExpression(calc, operands), "") << c.expression;
        EXPECT_EQ(datasets.m_calls, c.calls) << c.expression;
    }
    DsTestDatasets datasets({3});
    dscalcrec calc;
    calc.datasets = &datasets;
    calc.expression = "2*d1e2";
    std::vector<dsoperandrec> operands;
    EXPECT_EQ(dsiEvaluateExpression(calc, operands),
              "2*d1e2\n2*d1^--- Error\nIn operation e:\nError: Datasets do not support exponent.");
}

} // namespace
