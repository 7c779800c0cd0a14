#include "source/Hydrology/TopazResults.h"

bool &dmTopazResultsPresent() {
    static bool present = false;
    return present;
}
