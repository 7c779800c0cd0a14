#pragma once

#include "Shared1/fonts/Color4.h"

#include <functional>
#include <vector>

// A colour palette: ascending values with a colour each, and optionally the
// value range that a ramp input of 0 to 1 covers.
struct paPalette {
    bool useValueRange = false;
    double minimum = 0;
    double maximum = 1;
    std::vector<double> values;
    std::vector<zyl::Color4> colours;
};

// Writes the current palette and answers true, or null and false while there
// is none.
bool paGetCurrentPalette(const paPalette *&palette);
// The palette library names where the current palette comes from; until it
// does there is none.
void paSetCurrentPaletteSource(std::function<const paPalette *()> source);
