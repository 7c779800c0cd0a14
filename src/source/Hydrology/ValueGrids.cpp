#include "source/Hydrology/ValueGrids.h"

ValueGrid &dmRainfallGrid() {
    static ValueGrid grid;
    return grid;
}

ValueGrid &dmSoilTypeGrid() {
    static ValueGrid grid;
    return grid;
}

ValueGrid &dmLandUseGrid() {
    static ValueGrid grid;
    return grid;
}
