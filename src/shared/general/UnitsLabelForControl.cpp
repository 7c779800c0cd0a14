#include "shared/general/UnitsLabelForControl.h"

namespace {

struct UnitRange {
    int first;
    int last;
    const char *english;
    const char *metric;
};

constexpr UnitRange kRanges[] = {
    {20000, 20049, "ft", "m"},           {20050, 20099, "in", "mm"},
    {20100, 20149, "mi^2", "km^2"},      {20150, 20199, "cfs", "cms"},
    {20200, 20249, "ft/ft", "m/m"},      {20250, 20299, "F", "C"},
    {20300, 20349, "in/hr", "mm/hr"},    {20350, 20399, "ft^2", "m^2"},
    {20400, 20449, "ac-ft", "1000 m^3"}, {20500, 20549, "ft/s", "m/s"},
    {20550, 20599, "mi", "km"},          {20600, 20648, "cfs/ac", "cms/ac"},
};

} // namespace

std::function<UnitsLabelSystem()> &UnitsLabelSystemHook() {
    static std::function<UnitsLabelSystem()> hook;
    return hook;
}

bool GetUnitsLabelForControl(int controlId, std::string &text) {
    const auto &hook = UnitsLabelSystemHook();
    const UnitsLabelSystem system = hook ? hook() : UnitsLabelSystem::None;
    if (system == UnitsLabelSystem::None)
        return false;
    if (system == UnitsLabelSystem::OrangeCountyRational) {
        if (controlId < 20000 || controlId > 20049)
            return false;
        text = "(ft)";
        return true;
    }
    for (const auto &range : kRanges) {
        if (controlId >= range.first && controlId <= range.last) {
            text = std::string("(") +
                   (system == UnitsLabelSystem::English ? range.english : range.metric) + ")";
            return true;
        }
    }
    return false;
}
