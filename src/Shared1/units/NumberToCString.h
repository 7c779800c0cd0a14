#pragma once

#include "platform/mfc/CString.h"

#include <string>

namespace zyl {

// Trailing zeros after the point are dropped, at least one decimal is kept.
constexpr unsigned NUM_MAX_DECIMALS = 0x04;

// The text of a real number with `decimals` decimals (-1: as many as the
// value needs within `width` significant digits); with NUM_MAX_DECIMALS the
// decimals are an upper bound.
std::string NumberToStdString(double value, int decimals, int width, unsigned flags);
CString NumberToCString(double value, int decimals, int width, unsigned flags);

std::string IntToStdString(int value);
CString IntToCString(int value);

} // namespace zyl
