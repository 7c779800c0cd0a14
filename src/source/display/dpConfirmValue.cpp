#include "source/display/dpConfirmValue.h"

#include "shared/general/gen_messages.h"

bool dpConfirmValue(double &value, int kind) {
    constexpr double kLargestFloat = 3.4028234663852886e38;
    const auto &ask = gnGetMessageHooks().askNumber;
    const bool isZ = kind == dpConfirmZ;
    double edited = value;
    if (!ask || !ask(isZ ? "Confirm Z value" : "Confirm vertex value",
                     isZ ? "Enter the Z value:" : "Enter the vertex value:", -kLargestFloat,
                     kLargestFloat, edited))
        return true;
    value = edited;
    return false;
}
