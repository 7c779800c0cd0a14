#pragma once

#include <cstdint>
#include <vector>

// The image half of the GIS engine façade: a picture compressed to a JPEG
// file image in memory. Returns 0 for success, GM_ERROR_FAILED otherwise
// (the output is then empty).

// a_pixels holds a_height rows of a_width 32-bit BGRA pixels, bottom row
// first, without padding; the alpha byte is dropped. a_quality is 1..100, or
// -1 for the encoder's default.
int GM_EncodeJpeg(const std::uint8_t *a_pixels, int a_width, int a_height, int a_quality,
                  std::vector<std::uint8_t> &a_jpeg);
