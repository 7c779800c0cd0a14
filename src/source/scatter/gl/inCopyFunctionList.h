#pragma once

struct scScatterContourSettings;
struct scatterrec;

// The set's points coloured through the contour colour ramp of its active
// dataset, each point's value placed in the dataset's range; points of the
// contour radius. Nothing without an active dataset.
void inCopyFunctionList(const scScatterContourSettings &settings, const scatterrec &set);
