#pragma once

struct cnContourOptions;

// The level being drawn or walked (its index in the current record) and
// whether it is bold; the contour and legend drawing set and read them.
extern int cnCurrentValueIndex;
extern bool cnBoldContour;

// Whether level `index` (from 0) is one of every `every`-th levels counted
// from level number `start` (from 1); a step below 1 counts as 1.
bool cnIsEveryNthLevel(int index, int start, int every);
// The record's bold rule for a level.
bool cnIsBoldLevel(const cnContourOptions &options, int index);

// Refreshes the data range and levels of the record (the DEM's range for
// the DEM record) unless its values are the user's; then sets the contour
// tolerance from the range.
void cnUpdateContourIntervals(cnContourOptions *options);

// Fills the record's levels for the value-population dialog: method 1 by
// number of intervals, 2 by powers of ten over low..high (a range wholly
// above or wholly below zero), 3 by quantiles of the current module's
// active dataset. False, nothing changed, when the method cannot apply.
bool cnPopulateContourValues(cnContourOptions &options, int method, int &count, double low,
                             double high);
// Whether a log scale can span minimum..maximum: both limits above zero or
// both below (a limit of 0 is refused).
bool cnIsLogScaleRange(double minimum, double maximum);
