#include "source/display/dpLegendStacking.h"

std::array<int, 4> &dpLegendStacking() {
    static std::array<int, 4> offsets{};
    return offsets;
}

void dpResetLegendStacking() { dpLegendStacking().fill(0); }
