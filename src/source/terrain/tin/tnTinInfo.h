#pragma once

#include <string>

struct tinrecord;

// The TIN's key figures in the "Properties" dialog, whose name row renames
// the TIN; true when it was closed with OK.
bool tnShowTinInfo(tinrecord *tin);
// A length (area) in horizontal units in the display units, with the label
// "(ft)" ... ("(" + area label + ")"). A value the display-unit conversion
// would leave unconverted gives 0; a length then gets no label.
double tnLengthForInfo(double length, std::string &label);
double tnAreaForInfo(double area, std::string &label);
