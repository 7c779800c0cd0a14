#pragma once

#include "Shared1/fonts/Color4.h"

// The 20 reserved colours, headless so that records outside the drawing code
// (gages, coverages) can take their default colours from them.

inline constexpr int grReservedColorCount = 20;

// 0 and the colour for index 0 to 19; 1 leaving the output alone otherwise.
int grGetReservedColor(int index, zyl::Color4 &colour);
// All bytes 0 outside 0 to 19.
zyl::Color4 grReservedColorRGB(int index);
// Red, green and blue of the reserved colour; the fourth byte is kept.
void grGetReservedColorRgb(int index, zyl::Color4 &colour);
// The reserved colour with the smallest sum of the red, green and blue
// differences; a tie goes to the lower index.
int grNearestReservedColor(const zyl::Color4 &colour);
