#pragma once

namespace zyl {

// The nearest whole number, halves away from zero. Infinities and NaN come
// back as they are.
double RoundToInteger(double value);
// The nearest int, halves away from zero; 0 for NaN; values beyond the int
// range give its nearest end.
int RoundToInt(double value);
// Whether |a - b| is within `tolerance` relative to the sum: |(a + b) * tolerance| >= |a - b|.
bool EqualWithTolerance(double a, double b, double tolerance);

} // namespace zyl
