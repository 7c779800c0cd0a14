// A text scanned for numbers from every position by each number scanner,
// which must never claim more than the text or less than one character.
#include "FuzzTarget.h"

#include "Shared1/dataio/NumberScan.h"

#include <cmath>
#include <cstdint>

namespace {

void Check(const char *a_first, const char *a_last, const char *a_end) {
    if (a_end && (a_end <= a_first || a_end > a_last))
        yvd_fuzz::Fail("a number scanner returned an end outside the text");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    // A copy of exactly the input's size, so reading past it is a fault.
    const std::string text(yvd_fuzz::Text(data, size));
    const char *first = text.data();
    const char *last = first + text.size();
    // From every position: the scanners stop at the end they are given.
    for (const char *from = first; from <= last; ++from) {
        double decimal = 0, real = 0;
        std::int64_t integer = 0, natural = 0;
        const char *decimalEnd = daiScanDecimal(from, last, decimal);
        Check(from, last, decimalEnd);
        Check(from, last, daiScanReal(from, last, real));
        const char *integerEnd = daiScanInteger(from, last, integer);
        Check(from, last, integerEnd);
        const char *naturalEnd = daiScanInteger(from, last, natural, false);
        Check(from, last, naturalEnd);
        if (naturalEnd && (naturalEnd != integerEnd || natural != integer || natural < 0))
            yvd_fuzz::Fail("an integer without a minus reads otherwise with one allowed");
        if (decimalEnd && std::isnan(decimal))
            yvd_fuzz::Fail("the decimal scan read NaN");
        daiIsNaNWord(std::string_view(from, static_cast<size_t>(last - from)));
    }
    return 0;
}
