#pragma once

#include <string>

class EContourLegend;

// A contour value as label and legend text: the label options' digits when
// they ask for a precision, else decimals from the spread of the current
// record's values; an exponent form for the scientific flag and for a
// spread below 1e-5 or above 1e6.
std::string cnFormatContourValue(double value);
// The same for a contour legend, whose own flag asks for the exponent form.
std::string cnFormatLegendValue(const EContourLegend &legend, double value);
