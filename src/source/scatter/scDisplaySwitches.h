#pragma once

#include "Shared1/graphics/displayattribute.h"

// The scatter sets' display switches of the settings section "2D Scatter
// Point Sets Display Options": "Display Point Symbols" (on at start), and
// the text attributes of the point numbers ("Display Point Numbers", "Point
// Number Color") and of the point values ("Display Point Values", "Point
// Values Color"), hidden and black at start.
struct scDisplaySwitches {
    scDisplaySwitches();

    bool pointSymbols = true;
    zyl::displayattribute pointNumbers;
    zyl::displayattribute pointValues;

    bool AnyOn() const { return pointSymbols || pointNumbers.on || pointValues.on; }
};
scDisplaySwitches &scGetDisplaySwitches();
