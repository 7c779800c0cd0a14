#include "shared/contours/cnFormatContourValue.h"

#include "Shared1/util/StringPrintf.h"
#include "shared/contours/cnContourOptions.h"
#include "source/display/EContourLegend.h"

#include <cmath>

namespace {

// Values that are all equal have no spread to take decimals from.
constexpr int kDecimalsWithoutSpread = 2;

int cnDecimalsOfSpread(double spread) {
    if (!(spread > 0))
        return kDecimalsWithoutSpread;
    if (spread >= 100)
        return 0;
    if (spread >= 10)
        return 1;
    return 2 - int(std::floor(std::log10(spread)));
}

std::string cnFormatValueOfRecord(double value, bool scientific) {
    const cnContourOptions &options = *cnGetCurrentContourOptions();
    const cnContourLabelOptions &labels = options.contourlabelopts;
    const double spread =
        options.values.empty() ? 0.0 : options.values.back() - options.values.front();
    const int decimals = labels.LBSPrecise ? labels.LBDigits : cnDecimalsOfSpread(spread);
    const bool exponent = scientific || spread < 1e-5 || spread > 1000000;
    std::string text;
    StringPrintf(text, exponent ? "%1.*e" : "%1.*f", PrintfArg(decimals), PrintfArg(value));
    return text;
}

} // namespace

std::string cnFormatContourValue(double value) {
    return cnFormatValueOfRecord(
        value, cnGetCurrentContourOptions()->contourlabelopts.labelatt.u.text.scientific);
}

std::string cnFormatLegendValue(const EContourLegend &legend, double value) {
    return cnFormatValueOfRecord(value, legend.sciNotes);
}
