#include "source/terrain/dem/DemSmoothOptions.h"

DemSmoothOptions &dmSmoothOptions() {
    static DemSmoothOptions options;
    return options;
}
