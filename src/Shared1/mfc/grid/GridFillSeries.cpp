#include "Shared1/mfc/grid/GridFillSeries.h"

#include "Shared1/num_util/NumberToString.h"

#include <cstdlib>

namespace zyl {

namespace {

// The leading number of a text, 0 when it has none, as the C library reads it.
double SeriesLeadingNumber(const std::string &text) {
    char *end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    return end == text.c_str() ? 0.0 : value;
}

} // namespace

std::string NextSeriesValue(const std::string &nearer, const std::string &farther) {
    if (farther.find_first_not_of("0123456789.e-") != std::string::npos)
        return farther;
    if (farther.empty())
        return {};
    if (nearer.empty())
        return farther;
    const double a = SeriesLeadingNumber(nearer);
    const double b = SeriesLeadingNumber(farther);
    const double next = (a < 0 && b > 0) ? -b : 2 * a - b;
    return NumberToStdString(next, -1, 15, 0);
}

} // namespace zyl
