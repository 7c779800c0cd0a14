#pragma once

#include "shared/contours/ContourListRec.h"

#include <functional>
#include <vector>

// The contour labels an object keeps beside its contour list: where each
// stands, the angle of its text and the level it shows.
struct cnContourLabel {
    Pt3d position;
    double angle = 0;
    double value = 0;
};
struct cnContourLabelList {
    std::vector<cnContourLabel> labels;
};

// Places automatic labels along the loops of one level. The label code
// installs the placement; until it does, no labels are placed.
void cnAutoPlaceLabels(const ContourListRec::Value &level, cnContourLabelList &labels);
std::function<void(const ContourListRec::Value &, cnContourLabelList &)> &cnAutoPlaceLabelsHook();
