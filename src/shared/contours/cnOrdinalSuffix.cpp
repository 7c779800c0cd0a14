#include "shared/contours/cnOrdinalSuffix.h"

#include <cstdlib>

std::string cnOrdinalSuffix(int number) {
    const int lastDigit = std::abs(number % 10);
    const int lastTwo = std::abs(number % 100);
    if (lastDigit == 1 && lastTwo != 11)
        return "st contour";
    if (lastDigit == 2 && lastTwo != 12)
        return "nd contour";
    if (lastDigit == 3 && lastTwo != 13)
        return "rd contour";
    return "th contour";
}
