#pragma once

#include <cstdint>

// Turns an image into its disabled look, grey and lightened: every pixel not
// of the mask colour becomes grey (40 to 255 from its brightness) and then
// 0.08 lighter three times (the processor chain of ImageProcessors.h). Pixels are 32-bit words
// holding blue, green, red and a fourth byte (0 for the changed ones); the mask colour is
// 0x00BBGGRR. False for an empty image.
bool TintAndGrayBitmap(std::uint32_t *pixels, int width, int height, std::uint32_t maskColour);
