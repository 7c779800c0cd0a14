#include "source/display/dpDisplayOrder.h"

bool g_usedisporder = true;

std::vector<std::int32_t> &dpDisplayOrderNumbers() {
    static std::vector<std::int32_t> numbers;
    return numbers;
}

std::vector<std::string> &dpDisplayOrderNames() {
    static std::vector<std::string> names;
    return names;
}

void dpResetDisplayOrder() {
    auto &names = dpDisplayOrderNames();
    auto &numbers = dpDisplayOrderNumbers();
    names = {"Drainage Data", "Map Data", "2D Scattered Data",
             "2D Grid Data",  "TIN Data", "DEM Data"};
    numbers.clear();
    for (std::int32_t number = 0; number < static_cast<std::int32_t>(names.size()); ++number)
        numbers.push_back(number);
}
