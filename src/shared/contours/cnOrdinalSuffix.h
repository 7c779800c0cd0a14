#pragma once

#include <string>

// The words after a contour number in the "every" and "start" boxes of the
// label and bolding options: "st contour", "nd contour", "rd contour" or
// "th contour" (11, 12 and 13 take "th").
std::string cnOrdinalSuffix(int number);
