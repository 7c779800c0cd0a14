#pragma once

// Walks the levels of the current contour options with their colours: each
// step sets the current value index, the bold flag and the pen's colour.

// The first level above `start`; `end` is set, and nothing else, when there
// is none or the record's levels all lie within the contour tolerance.
void cnFirstContourValue(double &value, double start, bool &end);
// The next level; past the last one `end` is set and the last is returned.
void cnNextContourValue(double &value, bool &end);

// Makes the record's ramp the pen's colour ramp.
void cnSetContourRamp();
// Sets the drawing colour to the ramp colour of level `index` of value
// `value`: by the palette's value range for a palette ramp that has one,
// else by the index's place among the intervals.
void cnRampColorOfLevel(int index, double value);
