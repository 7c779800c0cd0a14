#include "source/terrain/tin/DisplayUnits.h"

#include "Shared1/latlon/LaLatlon.h"

#include <array>

int displayAreaUnits = 0;
int displayDistanceUnits = 0;

namespace {

int g_projectFlags = 0;

// Row 0 from feet (horizontal unit codes 1 and 5), row 1 from metres (2).
int duUnitRow() {
    switch (zyl::LaCurrentHorizUnits()) {
    case 1:
    case 5:
        return 0;
    case 2:
        return 1;
    default:
        return -1;
    }
}

constexpr std::array<std::array<double, 4>, 2> kAreaFactors = {{
    {3.58700642792e-8, 9.290304e-8, 2.29567493114e-5, 9.290304e-6},
    {3.86102158542e-7, 1e-6, 2.47104393047e-4, 1e-4},
}};

constexpr std::array<std::array<double, 4>, 2> kLengthFactors = {{
    {1, 0.3048, 3.048e-4, 1.89393939394e-4},
    {3.28083989501, 1, 0.001, 6.21371192237e-4},
}};

constexpr std::array<const char *, 4> kLengthLabels = {"ft", "m", "km", "mi"};

} // namespace

bool CanConvertToDisplayUnits(int displayCode) {
    return duUnitRow() >= 0 && displayCode >= 0 && displayCode <= 3;
}

std::string GetAreaUnitsText(int code) {
    constexpr std::array<const char *, 4> labels = {"mi^2", "km^2", "acres", "ha"};
    return code >= 0 && code < 4 ? labels[static_cast<std::size_t>(code)] : "";
}

double ConvertAreaToDisplayUnits(double area, std::string *label) {
    if (label)
        *label = GetAreaUnitsText(displayAreaUnits);
    if (!CanConvertToDisplayUnits(displayAreaUnits))
        return area;
    return area * kAreaFactors[static_cast<std::size_t>(duUnitRow())]
                              [static_cast<std::size_t>(displayAreaUnits)];
}

double ConvertLengthToDisplayUnits(double length, std::string *label) {
    if (!CanConvertToDisplayUnits(displayDistanceUnits))
        return length;
    const auto column = static_cast<std::size_t>(displayDistanceUnits);
    if (label)
        *label = kLengthLabels[column];
    return length * kLengthFactors[static_cast<std::size_t>(duUnitRow())][column];
}

std::function<void()> &daUpdateMainWindowTitleHook() {
    static std::function<void()> hook;
    return hook;
}

void SetProjectModifiedFlag(int bits, bool set) {
    g_projectFlags = set ? g_projectFlags | bits : g_projectFlags & ~bits;
    if (daUpdateMainWindowTitleHook())
        daUpdateMainWindowTitleHook()();
}

int GetProjectModifiedFlag(int bits) {
    const int held = g_projectFlags & bits;
    if (held == bits)
        return 2;
    return held ? 1 : 0;
}
