#include "source/Hydrology/flDrainUnits.h"

std::function<bool()> &flEditDrainUnitsHook() {
    static std::function<bool()> hook;
    return hook;
}

bool flEditDrainUnits() { return flEditDrainUnitsHook() && flEditDrainUnitsHook()(); }
