#pragma once

#include "Shared1/graphics/displayattribute.h"

// How the contour labels of a record look and which levels get them. The
// label attribute's shown flag switches automatic labels on, its colour is
// the font colour, its font the label font, and its text scientific flag
// writes label values with an exponent.
struct cnContourLabelOptions {
    // Records start with automatic labels on; contour options switch them off.
    explicit cnContourLabelOptions(bool automaticLabels = true);

    // Kept and copied only: nothing places or draws by them.
    int LBIntvl = 1;
    int LBOffest = 1;
    // Digits after the point when LBSPrecise is set.
    int LBDigits = 1;
    // Every LBEvery-th level from number LBStart (counted from 1) is labelled.
    int LBEvery = 1;
    int LBStart = 0;
    // Spacing of automatic labels along a loop, in world units.
    double LBSpacing = 1.0;
    bool LBSPrecise = false;
    // Texts drawn on a black background.
    bool erase = false;
    // 0 the contour's colour, 1 the font colour.
    int LBDefaultCLR = 1;
    // 0 horizontal texts, 1 parallel to the contour.
    int LBParallel = 0;
    zyl::displayattribute labelatt;
};

// Sets the defaults above, automatic labels on; returns the record.
cnContourLabelOptions &cnInitLabelOptions(cnContourLabelOptions &options);
// Writes the record to, or reads it from, the settings section
// "ContourLabels". A read keeps a field whose key is missing, and takes an
// "LBEvery" below 1 as 1, since the level rule divides by it.
void cnSerializeContourLabelOptions(cnContourLabelOptions &options, bool write);
