#include "shared/datasets/DataCalculator.h"

#include "Shared1/feedback/BusySignal.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <strings.h>

namespace {

const std::array<dstokenrec, 22> &dsiOperationTable() {
    static const std::array<dstokenrec, 22> table = [] {
        std::array<dstokenrec, 22> rows;
        const auto row = [&rows](int code, const char *text, int precedence, unsigned minLeft,
                                 unsigned maxLeft, unsigned minRight, unsigned maxRight) {
            rows[code] = {code, precedence, text, 0, minLeft, maxLeft, minRight, maxRight, false};
        };
        row(DS_PLUS, "+", 2, 0, 1, 1, 1);
        row(DS_MINUS, "-", 2, 0, 1, 1, 1);
        row(DS_TIMES, "*", 3, 1, 1, 1, 1);
        row(DS_DIVIDE, "/", 3, 1, 1, 1, 1);
        row(DS_ABS, "abs", 5, 0, 0, 1, 1);
        row(DS_SQRT, "sqrt", 5, 0, 0, 1, 1);
        row(DS_AVG, "avg", 5, 0, 0, 1, 2);
        row(DS_AVE, "ave", 5, 0, 0, 1, 2);
        row(DS_MIN, "min", 5, 0, 0, 1, 2);
        row(DS_MAX, "max", 5, 0, 0, 1, 2);
        row(DS_TRUNC, "trunc", 5, 0, 0, 3, 3);
        row(DS_LN, "ln", 5, 0, 0, 1, 1);
        row(DS_POWER, "^", 4, 1, 1, 1, 1);
        row(DS_LOG, "log", 5, 0, 0, 1, 1);
        row(DS_OPEN, "(", 9, 0, 0, 0, 0);
        row(DS_CLOSE, ")", 9, 0, 0, 0, 0);
        row(DS_LIST, ",", 1, 1, 99, 1, 1);
        row(DS_NUMBER, "", 8, 0, 0, 0, 0);
        row(DS_DATASET, "d", 7, 0, 0, 1, 1);
        row(DS_EXPONENT, "e", 4, 1, 1, 1, 1);
        row(DS_TIMESTEP, ":", 5, 1, 1, 1, 1);
        row(DS_ALL, "all", 7, 0, 0, 0, 0);
        return rows;
    }();
    return table;
}

dstokenrec dsiNumberToken(const std::string &text, int start, int parenOffset) {
    dstokenrec token = dsiOperationTable()[DS_NUMBER];
    token.precedence += parenOffset;
    token.text = text.substr(static_cast<size_t>(start));
    token.position = start;
    return token;
}

// The longest leading decimal number of text: digits with at most one
// decimal point. False when text does not begin with one.
bool dsiReadNumber(const std::string &text, double &value) {
    size_t end = 0;
    bool digits = false, point = false;
    for (; end < text.size(); ++end) {
        const char c = text[end];
        if (c >= '0' && c <= '9')
            digits = true;
        else if (c == '.' && !point)
            point = true;
        else
            break;
    }
    if (!digits)
        return false;
    value = std::strtod(text.substr(0, end).c_str(), nullptr);
    return true;
}

std::string dsiPositionDisplay(const dscalcrec &calc, const dstokenrec &token) {
    const size_t prefix = std::min(static_cast<size_t>(token.position), calc.expression.size());
    return calc.expression + "\n" + calc.expression.substr(0, prefix) + "^--- Error\n";
}

std::string dsiArityText(unsigned low, unsigned high, const char *side, const dstokenrec &token) {
    return "Expected " + std::to_string(low) + "(to " + std::to_string(high) + ") argument(s) to " +
           side + " of " + token.text + ".";
}

std::string dsiCountText(unsigned low, unsigned high, const char *side, const dstokenrec &token,
                         size_t count) {
    return "Expected " + std::to_string(low) + "(to " + std::to_string(high) + ") argument(s) to " +
           side + " of" + token.text + ". Found " + std::to_string(count);
}

bool dsiOutside(size_t count, unsigned low, unsigned high) { return count < low || count > high; }

} // namespace

dsclampdirection &dsiClampDirection() {
    static dsclampdirection direction = dsclampdirection::below;
    return direction;
}

std::string dsiTokenizeExpression(const std::string &expression, std::vector<dstokenrec> &tokens) {
    std::string text;
    std::copy_if(expression.begin(), expression.end(), std::back_inserter(text),
                 [](char c) { return c != ' ' && c != '\t'; });
    int parenOffset = 0;
    int pendingNumber = -1;
    bool afterOpenParen = false;
    const auto flushNumber = [&](size_t end) {
        if (pendingNumber < 0)
            return;
        dstokenrec token = dsiNumberToken(text.substr(0, end), pendingNumber, parenOffset);
        tokens.push_back(token);
        pendingNumber = -1;
    };
    for (size_t at = 0; at < text.size();) {
        const dstokenrec *match = nullptr;
        for (const dstokenrec &row : dsiOperationTable()) {
            if (!row.text.empty() && at + row.text.size() <= text.size() &&
                strncasecmp(text.c_str() + at, row.text.c_str(), row.text.size()) == 0) {
                match = &row;
                break;
            }
        }
        if (!match) {
            if (pendingNumber < 0)
                pendingNumber = static_cast<int>(at);
            ++at;
            continue;
        }
        flushNumber(at);
        const size_t length = match->text.size();
        if (match->type == DS_OPEN) {
            parenOffset += 9;
            afterOpenParen = true;
        } else if (match->type == DS_CLOSE) {
            parenOffset -= 9;
            afterOpenParen = false;
        } else {
            const bool sign = match->type == DS_PLUS || match->type == DS_MINUS;
            const bool standsAlone =
                tokens.empty() || afterOpenParen || tokens.back().type == DS_NUMBER ||
                tokens.back().type == DS_DATASET || tokens.back().type == DS_ALL;
            if (sign && !standsAlone) {
                if (match->type == DS_MINUS)
                    tokens.back().negate = !tokens.back().negate;
            } else {
                dstokenrec token =
                    dsiOperationTable()[match->type == DS_AVE ? DS_AVG : match->type];
                token.precedence += parenOffset;
                token.position = static_cast<int>(at);
                tokens.push_back(token);
            }
            afterOpenParen = false;
        }
        at += length;
    }
    flushNumber(text.size());
    return parenOffset != 0 ? "parens don't match" : "";
}

std::string dsiEvaluateTokens(dscalcrec &calc, std::vector<dsoperandrec> &results, int first,
                              int end) {
    int chosen = first;
    for (int i = first; i < end; ++i)
        if (calc.tokens[i].precedence <= calc.tokens[chosen].precedence)
            chosen = i;
    const dstokenrec token = calc.tokens[chosen];
    const bool hasLeft = chosen > first, hasRight = chosen < end - 1;
    if ((token.minlefttoks > 0 && !hasLeft) || (token.maxlefttoks == 0 && hasLeft))
        return dsiPositionDisplay(calc, token) +
               dsiArityText(token.minlefttoks, token.maxlefttoks, "left", token);
    std::vector<dsoperandrec> left, right;
    if (hasLeft) {
        const std::string error = dsiEvaluateTokens(calc, left, first, chosen);
        if (!error.empty())
            return error;
        if (dsiOutside(left.size(), token.minlefttoks, token.maxlefttoks))
            return dsiPositionDisplay(calc, token) + dsiCountText(token.minlefttoks,
                                                                  token.maxlefttoks, "the left",
                                                                  token, left.size());
    }
    if ((token.minrighttoks > 0 && !hasRight) || (token.maxrighttoks == 0 && hasRight))
        return dsiPositionDisplay(calc, token) +
               dsiArityText(token.minrighttoks, token.maxrighttoks, "right", token);
    if (hasRight) {
        const std::string error = dsiEvaluateTokens(calc, right, chosen + 1, end);
        if (!error.empty())
            return error;
        if (dsiOutside(right.size(), token.minrighttoks, token.maxrighttoks))
            return dsiPositionDisplay(calc, token) + dsiCountText(token.minrighttoks,
                                                                  token.maxrighttoks, "the right",
                                                                  token, right.size());
    }
    const std::string error = dsiApplyOperation(calc, left, token, right, results);
    if (!error.empty())
        return dsiPositionDisplay(calc, token) + "In operation " + token.text + ":\n" + error;
    return "";
}

namespace {

std::string dsiBinaryNumbers(int code, double l, double r, double &result) {
    switch (code) {
    case DS_PLUS:
        result = l + r;
        break;
    case DS_MINUS:
        result = l - r;
        break;
    case DS_TIMES:
        result = l * r;
        break;
    case DS_DIVIDE:
        if (std::fabs(r) < 1e-100)
            return "Error: attempting divide by zero.";
        result = l / r;
        break;
    case DS_POWER:
        result = dsiPower(l, r);
        break;
    default:
        break;
    }
    return "";
}

std::string dsiUnaryNumber(int code, double r, double &result) {
    switch (code) {
    case DS_ABS:
        result = std::fabs(r);
        break;
    case DS_SQRT:
        if (r < 0)
            return "Error: attempting square root of a negative number.";
        result = std::sqrt(r);
        break;
    default:
        if (r < 1e-100)
            return "Error: attempting log of a negative number.";
        result = code == DS_LN ? std::log(r) : std::log10(r);
        break;
    }
    return "";
}

} // namespace

std::string dsiApplyOperation(dscalcrec &calc, const std::vector<dsoperandrec> &left,
                              dstokenrec token, std::vector<dsoperandrec> right,
                              std::vector<dsoperandrec> &results) {
    if (token.negate && !right.empty()) {
        if (right[0].dataset)
            right[0].negative = true;
        else
            right[0].scalar *= -1;
    }
    const int code = token.type;
    if (code == DS_LIST) {
        results.insert(results.end(), left.begin(), left.end());
        results.insert(results.end(), right.begin(), right.end());
        return "";
    }
    results.push_back(left.empty() ? dsoperandrec{} : left.front());
    dsoperandrec &result = results.back();
    dscalcdatasets *datasets = calc.datasets;
    switch (code) {
    case DS_PLUS:
    case DS_MINUS:
    case DS_TIMES:
    case DS_DIVIDE:
    case DS_POWER:
        if (code == DS_PLUS && left.empty()) {
            result = right[0];
            return "";
        }
        if (!result.dataset && !right[0].dataset)
            return dsiBinaryNumbers(code, result.scalar, right[0].scalar, result.scalar);
        return datasets->DoDataSetOperation(calc, code, result, right[0]);
    case DS_ABS:
    case DS_SQRT:
    case DS_LN:
    case DS_LOG:
        result = right[0];
        if (!result.dataset)
            return dsiUnaryNumber(code, result.scalar, result.scalar);
        return datasets->DoUnaryDataSetOperation(calc, code, result);
    case DS_AVG:
    case DS_MIN:
    case DS_MAX:
        result = right[0];
        if (right.size() == 1)
            return result.dataset ? datasets->DoTimeStepOperation(calc, code, result) : "";
        if (!right[0].dataset && !right[1].dataset) {
            const double a = right[0].scalar, b = right[1].scalar;
            result.scalar = code == DS_AVG   ? (a + b) / 2
                            : code == DS_MIN ? std::min(a, b)
                                             : std::max(a, b);
            return "";
        }
        return datasets->DoDataSetOperation(calc, code, result, right[1]);
    case DS_TRUNC:
        result = right[0];
        if (!right[0].dataset && !right[1].dataset && !right[2].dataset) {
            result.scalar = std::min(std::max(right[0].scalar, right[1].scalar), right[2].scalar);
            return "";
        }
        if (right[0].dataset || right[1].dataset) {
            dsiClampDirection() = dsclampdirection::below;
            const std::string error =
                datasets->DoDataSetOperation(calc, DS_TRUNC, result, right[1]);
            if (!error.empty())
                return error;
        } else {
            result.scalar = std::max(right[0].scalar, right[1].scalar);
        }
        if (result.dataset || right[2].dataset) {
            dsiClampDirection() = dsclampdirection::above;
            return datasets->DoDataSetOperation(calc, DS_TRUNC, result, right[2]);
        }
        result.scalar = std::min(result.scalar, right[2].scalar);
        return "";
    case DS_NUMBER:
        if (!dsiReadNumber(token.text, result.scalar))
            return "Error: Expected scalar, found <" + token.text + ">";
        return "";
    case DS_DATASET: {
        result = right[0];
        const double n = right[0].scalar;
        if (right[0].dataset || n != std::floor(n))
            return "Error: Integer required to right of 'd'.";
        zyl::EDataSet *found = datasets ? datasets->FindDataSet(static_cast<int>(n)) : nullptr;
        if (!found)
            return "Error: Could not find dataset " + std::to_string(static_cast<long long>(n));
        result.function = found;
        result.dataset = true;
        const bool single = datasets->GetNumTimes(found) == 1;
        result.timestep = single ? 0 : -1;
        result.alltimesteps = !single;
        return "";
    }
    case DS_EXPONENT:
        if (result.dataset || right[0].dataset)
            return "Error: Datasets do not support exponent.";
        result.scalar *= std::pow(10.0, right[0].scalar);
        return "";
    case DS_TIMESTEP:
        if (!result.dataset)
            return "Error: Dataset required to left of ':'.";
        if (right[0].dataset)
            return "Error: Scalar required to right of ':'.";
        result.timestep = static_cast<int>(std::trunc(right[0].scalar)) - 1;
        result.alltimesteps = right[0].scalar == 0;
        return "";
    case DS_ALL:
        result.scalar = 0;
        return "";
    default:
        return "";
    }
}

std::string dsiEvaluateExpression(dscalcrec &calc, std::vector<dsoperandrec> &results) {
    const zyl::feedback::BusyScope busy(zyl::feedback::GetBusySignal());
    calc.tokens.clear();
    std::string error = dsiTokenizeExpression(calc.expression, calc.tokens);
    // An expression that starts with a dataset is computed into a new one.
    if (!calc.tokens.empty() && calc.tokens.front().type == DS_DATASET &&
        (calc.expression.empty() || calc.expression.front() != '(')) {
        calc.expression = "(" + calc.expression + ")+0";
        calc.tokens.clear();
        error = dsiTokenizeExpression(calc.expression, calc.tokens);
    }
    if (!error.empty() || calc.tokens.empty())
        return error + "Error: could not tokenize expression: " + calc.expression;
    std::string message;
    if (calc.datasets && !calc.datasets->CheckDataSets(calc, message))
        return message;
    return dsiEvaluateTokens(calc, results, 0, static_cast<int>(calc.tokens.size()));
}
