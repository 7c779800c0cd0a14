#include "shared/contours/cnFormatContourValue.h"

#include "Shared1/util/StringPrintf.h"
#include "shared/contours/cnContourOptions.h"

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

} // namespace

std::string cnFormatContourValue(double value) {
    const cnContourOptions &options = *cnGetCurrentContourOptions();
    const cnContourLabelOptions &labels = options.contourlabelopts;
    const double spread =
        options.values.empty() ? 0.0 : options.values.back() - options.values.front();
    const int decimals = labels.LBSPrecise ? labels.LBDigits : cnDecimalsOfSpread(spread);
    const bool exponent = labels.labelatt.u.text.scientific || spread < 1e-5 || spread > 1000000;
    std::string text;
    StringPrintf(text, exponent ? "%1.*e" : "%1.*f", PrintfArg(decimals), PrintfArg(value));
    return text;
}
