#pragma once

// The scatter sets' display switches of the settings section "2D Scatter
// Point Sets Display Options": "Display Point Symbols" (on at start),
// "Display Point Numbers" and "Display Point Values" (off).
struct scDisplaySwitches {
    bool pointSymbols = true;
    bool pointNumbers = false;
    bool pointValues = false;

    bool AnyOn() const { return pointSymbols || pointNumbers || pointValues; }
};
scDisplaySwitches &scGetDisplaySwitches();
