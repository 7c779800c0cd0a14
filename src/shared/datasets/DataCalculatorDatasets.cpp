#include "shared/datasets/DataCalculatorDatasets.h"

#include "Shared1/logging/DebugLog.h"
#include "shared/datasets/DataCalculator.h"
#include "shared/general/gen_messages.h"
#include "source/Main/frameCurrentModule.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <sstream>

namespace {

constexpr double dsiNoValue = -9999999.0;

void dsiShowMessage(int kind, const std::string &text) {
    if (const auto &show = gnGetMessageHooks().showMessage)
        show(kind, text);
}

// One step of an operand: its values with the sign applied and which
// positions count.
struct dsistep {
    std::vector<float> values;
    std::vector<unsigned char> flags;
    // Flags say which positions count only when there is one per value.
    bool masked = false;
    bool Inactive(size_t i) const { return masked && flags[i] == 0; }
};

bool dsiReadStep(dscalclist &list, const dsoperandrec &operand, int step, int numvalues,
                 int numactive, dsistep &read) {
    if (!list.GetTimeStepValues(operand.function, step, read.values, read.flags, numvalues,
                                numactive) ||
        read.values.empty())
        return false;
    read.masked =
        !read.flags.empty() && numactive == numvalues && read.flags.size() >= read.values.size();
    if (operand.negative)
        for (float &v : read.values)
            v = -v;
    return true;
}

// Minimum and maximum of the values that count; both 0 when none does.
struct dsirange {
    float low = 0, high = 0;
    bool any = false;
    void Add(float v) {
        low = any ? std::min(low, v) : v;
        high = any ? std::max(high, v) : v;
        any = true;
    }
};

float dsiSafeDivisor(float divisor) {
    if (std::fabs(divisor) >= 1e-6f)
        return divisor;
    return divisor < 0 ? -1e-6f : 1e-6f;
}

// Calls body with the per-value function of a binary operation on a (left)
// and b (right), chosen once for a whole row.
template <class Body> void dsiWithOperation(int code, Body &&body) {
    switch (code) {
    case DS_PLUS:
        return body([](float a, float b) { return a + b; });
    case DS_MINUS:
        return body([](float a, float b) { return a - b; });
    case DS_TIMES:
        return body([](float a, float b) { return a * b; });
    case DS_DIVIDE:
        return body([](float a, float b) { return a / dsiSafeDivisor(b); });
    case DS_AVG:
        return body([](float a, float b) { return (a + b) / 2; });
    case DS_MIN:
        return body([](float a, float b) { return std::min(a, b); });
    case DS_MAX:
        return body([](float a, float b) { return std::max(a, b); });
    case DS_TRUNC:
        if (dsiClampDirection() == dsclampdirection::below)
            return body([](float a, float b) { return std::max(a, b); });
        return body([](float a, float b) { return std::min(a, b); });
    case DS_POWER:
        return body([](float a, float b) { return dsiPower(a, b); });
    default:
        return body([](float a, float) { return a; });
    }
}

float dsiUnary(int code, float v) {
    switch (code) {
    case DS_ABS:
        return std::fabs(v);
    case DS_SQRT:
        return v >= 0 ? std::sqrt(v) : 0;
    case DS_LN:
        return v > 0 ? std::log(v) : 0;
    default:
        return v > 0 ? std::log10(v) : 0;
    }
}

bool dsiIsUnary(int code) {
    return code == DS_ABS || code == DS_SQRT || code == DS_LN || code == DS_LOG;
}

void dsiTraceOperand(const dsoperandrec &operand, dscalclist &list) {
    const auto line = [](const char *label, const auto &value) {
        std::ostringstream text;
        text << value;
        zyl::DebugLog(label, text.str());
    };
    line("patient1", static_cast<const void *>(&operand));
    line("patient1->scalar", operand.scalar);
    line("patient1->function", static_cast<const void *>(operand.function));
    if (operand.dataset && operand.function)
        line("patient1->function->GetNumTimes()", list.GetNumTimes(operand.function));
    line("patient1->alltimesteps", operand.alltimesteps ? 1 : 0);
    line("patient1->dataset", operand.dataset ? 1 : 0);
    line("patient1->temp", operand.temp ? 1 : 0);
    line("patient1->negative", operand.negative ? 1 : 0);
}

} // namespace

dscalcdatasetoperations::~dscalcdatasetoperations() {
    for (zyl::EDataSet *dataset : m_temporaries)
        m_list.DeleteDataSet(dataset);
}

void dscalcdatasetoperations::Keep(zyl::EDataSet *dataset) {
    m_temporaries.erase(std::remove(m_temporaries.begin(), m_temporaries.end(), dataset),
                        m_temporaries.end());
}

zyl::EDataSet *dscalcdatasetoperations::FindDataSet(int n) {
    zyl::EDataSet *dataset = m_list.First();
    for (int i = 1; dataset && i < n; ++i)
        dataset = m_list.Next(dataset);
    return n >= 1 ? dataset : nullptr;
}

int dscalcdatasetoperations::GetNumTimes(zyl::EDataSet *dataset) {
    return m_list.GetNumTimes(dataset);
}

bool dscalcdatasetoperations::CheckDataSets(dscalcrec &, std::string &) { return true; }

void dscalcdatasetoperations::Consume(dsoperandrec &operand) {
    if (!operand.dataset || !operand.temp)
        return;
    Keep(operand.function);
    m_list.DeleteDataSet(operand.function);
    operand.function = nullptr;
    operand.dataset = operand.temp = false;
}

void dscalcdatasetoperations::BecomeResult(dsoperandrec &operand, zyl::EDataSet *dataset,
                                           int steps) {
    m_temporaries.push_back(dataset);
    operand.function = dataset;
    operand.dataset = operand.temp = true;
    operand.negative = false;
    operand.scalar = 0;
    operand.alltimesteps = steps >= 2;
    operand.timestep = steps >= 2 ? -1 : m_list.GetActiveTimeStepIndex(dataset);
}

std::string dscalcdatasetoperations::DoDataSetOperation(dscalcrec &calc, int code,
                                                        dsoperandrec &left, dsoperandrec &right) {
    dsiTraceOperand(left, m_list);
    dsiTraceOperand(right, m_list);
    bool done = false;
    try {
        done = PerformOperations(calc, code, left, right);
    } catch (const std::bad_alloc &) {
        gnReportOutOfMemory("dsiPerformOperations");
    }
    dsiTraceOperand(left, m_list);
    dsiTraceOperand(right, m_list);
    return done ? "" : "Error: problem with dataset operation.";
}

std::string dscalcdatasetoperations::DoUnaryDataSetOperation(dscalcrec &calc, int code,
                                                             dsoperandrec &operand) {
    dsoperandrec zero;
    return DoDataSetOperation(calc, code, operand, zero);
}

std::string dscalcdatasetoperations::DoTimeStepOperation(dscalcrec &calc, int code,
                                                         dsoperandrec &operand) {
    bool done = false;
    try {
        done = PerformTimeStepOperation(calc, code, operand);
    } catch (const std::bad_alloc &) {
        gnReportOutOfMemory("zyl::dsiDoUnaryTimeStepOperation");
    }
    return done ? "" : "Error: problem with dataset timestep operation.";
}

bool dscalcdatasetoperations::PerformOperations(dscalcrec &calc, int code, dsoperandrec &a,
                                                dsoperandrec &b) {
    const int numvalues = calc.numvalues, numactive = calc.numactive;
    std::vector<std::vector<float>> table;
    std::vector<std::vector<unsigned char>> activity;
    std::vector<float> minima, maxima;
    std::vector<double> times;
    const void *parent = nullptr;
    double refValue = dsiNoValue;
    int steps = 0;

    if (a.dataset != b.dataset) {
        const bool datasetLeft = a.dataset;
        const dsoperandrec &d = datasetLeft ? a : b;
        const float x = static_cast<float>(datasetLeft ? b.scalar : a.scalar);
        steps = d.alltimesteps ? m_list.GetNumTimes(d.function) : 1;
        parent = m_list.GetParentItem(d.function);
        refValue = m_list.GetRefValue(d.function);
        if (steps < 1) {
            dsiShowMessage(gnMessageError, "Error: There are no time steps in the dataset.");
            return false;
        }
        for (int k = 0; k < steps; ++k) {
            dsistep read;
            if (!dsiReadStep(m_list, d, d.alltimesteps ? k : d.timestep, numvalues, numactive,
                             read))
                return false;
            std::vector<float> row(read.values.size());
            dsirange range;
            const auto fill = [&](auto op) {
                for (size_t i = 0; i < row.size(); ++i) {
                    if (read.Inactive(i))
                        continue;
                    row[i] = op(read.values[i]);
                    range.Add(row[i]);
                }
            };
            // Operations that are not symmetric take the number on its own side.
            const bool numberFirst =
                !datasetLeft && (code == DS_MINUS || code == DS_DIVIDE || code == DS_POWER);
            if (dsiIsUnary(code))
                fill([code](float v) { return dsiUnary(code, v); });
            else if (numberFirst)
                dsiWithOperation(code, [&](auto op) { fill([&](float v) { return op(x, v); }); });
            else
                dsiWithOperation(code, [&](auto op) { fill([&](float v) { return op(v, x); }); });
            minima.push_back(range.low);
            maxima.push_back(range.high);
            times.push_back(m_list.GetTime(d.function, d.alltimesteps ? k : 0));
            table.push_back(std::move(row));
            activity.push_back(std::move(read.flags));
        }
    } else {
        const bool allA = a.alltimesteps && m_list.GetNumTimes(a.function) >= 2;
        const bool allB = b.alltimesteps && m_list.GetNumTimes(b.function) >= 2;
        // The times of the result, and whether the two datasets agree.
        if (allA && allB) {
            const int countA = m_list.GetNumTimes(a.function);
            bool match = countA == m_list.GetNumTimes(b.function);
            for (int k = 0; match && k < countA; ++k)
                match = std::fabs(m_list.GetTime(a.function, k) - m_list.GetTime(b.function, k)) <=
                        1e-6;
            if (!match) {
                dsiShowMessage(gnMessageWarning, "Error: Time steps in datasets do not match.");
                return false;
            }
        }
        const dsoperandrec &timed = allA || !allB ? a : b;
        steps = allA || allB ? m_list.GetNumTimes(timed.function) : 1;
        for (int k = 0; k < steps; ++k)
            times.push_back(allA || allB ? m_list.GetTime(timed.function, k)
                                         : m_list.GetTime(a.function, m_list.GetActiveTimeStepIndex(
                                                                          a.function)));
        const auto stepOf = [](const dsoperandrec &o, bool all, int k) {
            return all ? k : o.alltimesteps ? 0 : o.timestep;
        };
        for (int k = 0; k < steps; ++k) {
            dsistep readA, readB;
            if (!dsiReadStep(m_list, a, stepOf(a, allA, k), numvalues, numactive, readA) ||
                !dsiReadStep(m_list, b, stepOf(b, allB, k), numvalues, numactive, readB))
                return false;
            const size_t n = std::min(readA.values.size(), readB.values.size());
            std::vector<float> row(n);
            dsirange range;
            dsiWithOperation(code, [&](auto op) {
                for (size_t i = 0; i < n; ++i) {
                    if (readA.Inactive(i) || readB.Inactive(i))
                        continue;
                    row[i] = op(readA.values[i], readB.values[i]);
                    range.Add(row[i]);
                }
            });
            minima.push_back(range.low);
            maxima.push_back(range.high);
            std::vector<unsigned char> flags = readA.flags.empty() ? readB.flags : readA.flags;
            if (!readA.flags.empty() && !readB.flags.empty())
                for (size_t i = 0; i < flags.size() && i < readB.flags.size(); ++i)
                    flags[i] = readA.flags[i] == 1 && readB.flags[i] == 1 ? 1 : 0;
            table.push_back(std::move(row));
            activity.push_back(std::move(flags));
        }
        const void *parentA = m_list.GetParentItem(a.function);
        parent = parentA && parentA == m_list.GetParentItem(b.function) ? parentA : nullptr;
    }
    zyl::EDataSet *created =
        m_list.NewDataSet(calc.resultname, table, numvalues, numactive, &times,
                          frameGetCurrentModule(), refValue, minima, maxima, activity, parent);
    if (!created)
        return false;
    Consume(a);
    Consume(b);
    m_list.SetName(created, calc.resultname);
    BecomeResult(a, created, steps);
    return true;
}

bool dscalcdatasetoperations::PerformTimeStepOperation(dscalcrec &calc, int code,
                                                       dsoperandrec &operand) {
    const int n = m_list.GetNumTimes(operand.function);
    if (!operand.alltimesteps || n < 2) {
        dsiShowMessage(gnMessageError, "Error: There are no time steps in the dataset.");
        return false;
    }
    const float start = code == DS_AVG ? 0.0f : code == DS_MIN ? 3.4028235e38f : -3.4028235e38f;
    std::vector<float> row(static_cast<size_t>(std::max(calc.numvalues, 0)), start);
    std::vector<bool> received(row.size(), false);
    std::vector<unsigned char> flags;
    for (int step = 0; step < n; ++step) {
        dsistep read;
        if (!dsiReadStep(m_list, operand, step, calc.numvalues, calc.numactive, read))
            return false;
        if (!read.flags.empty()) {
            flags.resize(read.flags.size(), 0);
            for (size_t i = 0; i < read.flags.size(); ++i)
                flags[i] = flags[i] || read.flags[i] ? 1 : 0;
        }
        for (size_t i = 0; i < row.size() && i < read.values.size(); ++i) {
            if (read.Inactive(i))
                continue;
            const float v = read.values[i];
            row[i] = code == DS_AVG   ? row[i] + v / static_cast<float>(n)
                     : code == DS_MIN ? std::min(row[i], v)
                                      : std::max(row[i], v);
            received[i] = true;
        }
    }
    for (float &r : row)
        if (std::fabs(r - start) <= std::fabs(r + start) * 1.1920929e-07f)
            r = 0;
    dsirange range;
    for (size_t i = 0; i < row.size(); ++i)
        if (received[i])
            range.Add(row[i]);
    const float low = range.low, high = range.high;
    zyl::EDataSet *created = m_list.NewDataSet(
        calc.resultname, {row}, calc.numvalues, calc.numactive, nullptr, frameGetCurrentModule(),
        m_list.GetRefValue(operand.function), {low}, {high}, {flags}, nullptr);
    if (!created)
        return false;
    Consume(operand);
    BecomeResult(operand, created, 2);
    return true;
}

void dsComputeDataSet(std::string &error, zyl::EDataSet **result, const CString &expression,
                      const CString &resultName, dscalclist &list, int numvalues, int numactive) {
    dscalcdatasetoperations datasets(list);
    dscalcrec calc;
    calc.datasets = &datasets;
    calc.expression = expression.GetString();
    calc.resultname = resultName.GetString();
    calc.numvalues = numvalues;
    calc.numactive = numactive;
    std::vector<dsoperandrec> operands;
    error = dsiEvaluateExpression(calc, operands);
    if (!error.empty())
        return;
    if (operands.size() != 1) {
        error = "Error: expected a single result from expression.";
        return;
    }
    dsoperandrec &operand = operands.front();
    zyl::EDataSet *dataset = operand.function;
    if (!operand.dataset) {
        const float value = static_cast<float>(operand.scalar);
        try {
            const std::vector<float> row(static_cast<size_t>(std::max(numvalues, 0)), value);
            dataset = list.NewDataSet(calc.resultname, {row}, numvalues, numactive, nullptr,
                                      frameGetCurrentModule(), dsiNoValue, {value}, {value}, {{}},
                                      nullptr);
        } catch (const std::bad_alloc &) {
            gnReportOutOfMemory("zyl::dsComputeDataSet");
            error = "Error: problem with dataset operation.";
            return;
        }
    } else if (!operand.temp) {
        // A dataset reached without any operation, such as (d1): a copy, so the
        // user's dataset keeps its name.
        dsoperandrec zero;
        const std::string copied = datasets.DoDataSetOperation(calc, DS_PLUS, operand, zero);
        if (!copied.empty()) {
            error = copied;
            return;
        }
        dataset = operand.function;
    }
    datasets.Keep(dataset);
    if (dataset) {
        list.SetName(dataset, calc.resultname);
        list.SetDataLocation(dataset, calc.location);
    }
    *result = dataset;
}

std::string dsFormatExpressionText(dscalclist &list, zyl::EDataSet *dataset) {
    int position = 1;
    for (zyl::EDataSet *each = list.First(); each && each != dataset; each = list.Next(each))
        ++position;
    std::string text(1, 'd');
    text += std::to_string(position);
    return text;
}
