#pragma once

struct cnContourOptions;

// The range a colour fill is split at: the user's range when one is set,
// else the data's range.
void cnContourRange(const cnContourOptions &options, double &lower, double &upper);
