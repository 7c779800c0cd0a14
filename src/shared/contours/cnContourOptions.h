#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

class functionrec;

// The contour options of a dataset. Holds only what the datasets and the
// index map export use so far: the data range, the name, the title and the
// colours of the colour ramp in order (red, green, blue).
struct cnContourOptions {
    double min = 0;
    double max = 0;
    std::string name;
    std::string title;
    std::vector<std::array<unsigned char, 3>> colors;
};

// Gives the dataset contour options over its range, named after it and
// titled with the name and " Contour Options".
void cnNewDatasetContourOptions(functionrec &dataset);

// Refreshes the data range of the options and rebuilds their contour values.
// Holds only what is used so far: the call, which the contour code answers
// through the hook.
void cnUpdateContourIntervals(cnContourOptions *options);
std::function<void(cnContourOptions *)> &cnUpdateContourIntervalsHook();
