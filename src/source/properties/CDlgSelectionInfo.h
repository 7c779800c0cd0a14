#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

// One row of the "Properties" dialog: a label, a typed value and its units.
// Kinds: 1 real, 2 integer, 3 text.
struct selInfoRow {
    std::int32_t kind = 1;
    std::string units;
    std::string label;
    bool readOnly = true;
    double realValue = 0;
    double realMin = std::numeric_limits<double>::lowest();
    double realMax = std::numeric_limits<double>::max();
    std::int32_t decimals = -1;
    std::string text;
    std::int32_t intValue = 0;
    std::int32_t intMin = std::numeric_limits<std::int32_t>::min();
    std::int32_t intMax = std::numeric_limits<std::int32_t>::max();

    static selInfoRow SelInfoRow(std::int32_t kind, const std::string &label, std::int32_t value,
                                 const std::string &units, bool readOnly, std::int32_t minimum,
                                 std::int32_t maximum);
    static selInfoRow SelInfoRowReal(std::int32_t kind, const std::string &label, double value,
                                     std::int32_t decimals, const std::string &units, bool readOnly,
                                     double minimum, double maximum);
    static selInfoRow SelInfoRowText(std::int32_t kind, const std::string &label,
                                     const std::string &text, const std::string &units,
                                     bool readOnly);
};

// The modal "Properties" dialog over the rows: answers 1 for OK, leaving the
// edited values in the rows, any other value for Cancel. The properties
// windows install it; until then every showing is cancelled.
std::function<int(std::vector<selInfoRow> &rows)> &CDlgSelectionInfoHook();
