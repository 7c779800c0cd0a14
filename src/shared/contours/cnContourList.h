#pragma once

#include "shared/contours/ContourListRec.h"

#include <memory>

// Replaces the list by an empty one holding the levels of the current
// contour options; on failure the list is freed and the result is false.
bool cnCreateContourList(std::unique_ptr<ContourListRec> &list);
// Sizes the list's values to the current options' levels and copies them in
// order; false when there are none or all lie within the contour tolerance
// of one another.
bool cnFillContourListValues(ContourListRec &list);

// The first level of the list that can cut the value range low..high: the
// level within the tolerance of low, else the first level above low. False
// when no level lies within the tolerance of the range.
bool cnFindFirstContourValue(double low, double high, const ContourListRec &list, double &level,
                             double tolerance, int &index);

// Appends a segment to the first loop of the level, creating that loop when
// the level has none. Out of memory is reported and the segment dropped.
void cnNewSegment(const Pt3d &pt1, const Pt3d &pt2, ContourListRec &list, int index);

// Joins every level's segments into polylines of points, meeting within the
// tolerance, and marks the list sorted.
void cnSortContours(ContourListRec &list, double tolerance);

// Sets the loop's length to the 3-D length of its polyline.
void cnLoopLength(ContourListRec::Loop &loop);
