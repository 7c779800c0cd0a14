#include "source/properties/CDlgSelectionInfo.h"

selInfoRow selInfoRow::SelInfoRow(std::int32_t kind, const std::string &label, std::int32_t value,
                                  const std::string &units, bool readOnly, std::int32_t minimum,
                                  std::int32_t maximum) {
    selInfoRow row;
    row.kind = kind;
    row.label = label;
    row.intValue = value;
    row.units = units;
    row.readOnly = readOnly;
    row.intMin = minimum;
    row.intMax = maximum;
    return row;
}

selInfoRow selInfoRow::SelInfoRowReal(std::int32_t kind, const std::string &label, double value,
                                      std::int32_t decimals, const std::string &units,
                                      bool readOnly, double minimum, double maximum) {
    selInfoRow row;
    row.kind = kind;
    row.label = label;
    row.realValue = value;
    row.decimals = decimals;
    row.units = units;
    row.readOnly = readOnly;
    row.realMin = minimum;
    row.realMax = maximum;
    return row;
}

selInfoRow selInfoRow::SelInfoRowText(std::int32_t kind, const std::string &label,
                                      const std::string &text, const std::string &units,
                                      bool readOnly) {
    selInfoRow row;
    row.kind = kind;
    row.label = label;
    row.text = text;
    row.units = units;
    row.readOnly = readOnly;
    return row;
}

std::function<int(std::vector<selInfoRow> &rows)> &CDlgSelectionInfoHook() {
    static std::function<int(std::vector<selInfoRow> &)> hook;
    return hook;
}
