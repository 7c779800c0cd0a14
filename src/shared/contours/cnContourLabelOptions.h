#pragma once

#include "Shared1/graphics/displayattribute.h"

// How the contour labels of a record look and which levels get them. The
// label attribute's shown flag switches automatic labels on, its text
// scientific flag writes label values with an exponent.
struct cnContourLabelOptions {
    // Records start with automatic labels on; contour options switch them off.
    explicit cnContourLabelOptions(bool automaticLabels = true);

    // Digits after the point when LBSPrecise is set.
    int LBDigits = 1;
    // Every LBEvery-th level from number LBStart (counted from 1) is labelled.
    int LBEvery = 1;
    int LBStart = 0;
    bool LBSPrecise = false;
    zyl::displayattribute labelatt;
};
