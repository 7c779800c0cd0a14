#pragma once

struct cnContourOptions;

// One colour per interval from the record's ramp: its colour, intensities
// of it, hues from rampmin to rampmax (swapped with reverse) or the palette.
void cnBuildContourColors(cnContourOptions &options, bool reverse);
// A record that has no colours yet (a new dataset's) gets those of its ramp,
// so its fills and coloured lines are not drawn blank.
void cnEnsureContourColors(cnContourOptions &options);
