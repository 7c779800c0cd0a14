#pragma once

#include "Shared1/graphics/displayattribute.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

class functionrec;

// The contour options of a dataset. Holds what the datasets, the index map
// export and the level generation use so far: the data range (min, max),
// the name, the title, the levels and the colours of the bands in order
// (red, green, blue).
struct cnContourOptions {
    double min = 0;
    double max = 0;
    std::string name;
    std::string title;
    std::vector<std::array<unsigned char, 3>> colors;

    std::vector<double> values;
    // 0 lines; 1 and 2 colour fill, with one more level than intervals.
    int contourmethod = 0;
    // 0 number of intervals, 1 specified interval, 2 the user's values.
    int intervaltype = 0;
    int numinterval = 20;
    double specifiedinterval = 5.0;
    // The nice range the levels were last spread over.
    double softmin = 0.0;
    double softmax = 10.0;
    bool specifyrange = false;
    double rangemin = -999999.0;
    double rangemax = -999999.0;
    // 0 one colour, 1 intensities of it, 2 hues rampmin..rampmax, 3 palette.
    int ramptype = 2;
    std::array<unsigned char, 3> color{0, 255, 0};
    double rampmin = 0.0;
    double rampmax = 240.0;
    // The contour lines' attribute; displayed, black, width 1, style 0.
    zyl::displayattribute contoursatt;
};

// Values of contour levels closer than this count as one.
extern double cnContourTolerance;

// The record of every dataset without options of its own, titled
// "General Contour Options".
cnContourOptions *cnGetGeneralContourOptions();
// The options of the active TIN's active dataset, else the general record.
cnContourOptions *cnGetActiveTinContourOptions();

// Gives the dataset contour options over its range, named after it and
// titled with the name and " Contour Options".
void cnNewDatasetContourOptions(functionrec &dataset);

// Refreshes the data range of the options and rebuilds their contour values.
// Holds only what is used so far: the call, which the contour code answers
// through the hook.
void cnUpdateContourIntervals(cnContourOptions *options);
std::function<void(cnContourOptions *)> &cnUpdateContourIntervalsHook();
