#pragma once

struct cnContourOptions;

// One colour per interval from the record's ramp: its colour, intensities
// of it, hues from rampmin to rampmax (swapped with reverse) or the palette.
void cnBuildContourColors(cnContourOptions &options, bool reverse);
