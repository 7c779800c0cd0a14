#pragma once

#include "zylng/geometry/Pt.h"

#include <vector>

class functionrec;

// What a frame of a scalar/vector film shows of the animated object.

// Puts the dataset's values at the time into the animated object (the active
// TIN, the active 2-D grid or, without one, every grid frame) and marks its
// lists for rebuilding. A time after the dataset's last step changes nothing.
void flmSetDatasetTime(functionrec *dataset, double time);

// The vectors of the film's vector dataset at the time, one per vertex of the
// active TIN, blended between the steps around the time; a time after the
// last step keeps the vectors of the frame before. True when there are
// vectors.
bool flmInterpolateVectors(double time);
std::vector<Pt3d> &flmVectorValues();
