#pragma once

#include "shared/contours/ContourListRec.h"

#include <vector>

// The contour labels an object keeps beside its contour list: where each
// stands (z the world z it is drawn at), the angle of its text in degrees
// and the level it shows. The newest label comes first.
struct cnContourLabel {
    Pt3d position;
    double angle = 0;
    double value = 0;
};
struct cnContourLabelList {
    std::vector<cnContourLabel> labels;
};

// The level a value labels: the nearer of the two levels around it (a tie
// goes up), the first or the last level beyond them. The grid form counts
// differences within 1e-6 as none. The value itself without levels.
double cnSnapToLevel(const std::vector<double> &levels, double value);
double cnSnapToGridLevel(const std::vector<double> &levels, double value);

// Links the label in at the head unless one of the list stands at the same
// x, y (the shared XY tolerance); true when linked.
bool cnAddLabelUnlessDuplicate(const cnContourLabel &label, cnContourLabelList &labels);

// Automatic labels along the loops of one level (measuring the loops), with
// the current record's spacing, never closer than 15 pixels: spread evenly
// around a closed loop, centred along an open one, each turned along its
// contour and reading upright. A level whose spacing is not a positive
// finite length gets none.
void cnAutoPlaceLabels(ContourListRec::Value &level, cnContourLabelList &labels);
