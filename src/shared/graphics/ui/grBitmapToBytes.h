#pragma once

#include <cstdint>
#include <memory>

class QImage;

// The picture as texture bytes, bottom row first: kind 0 RGB, 1 RGB and the
// pen's alpha, 2 RGB and the mean of the three; each row padded with zeros
// to a multiple of the alignment (1, 2, 4 or 8). Null for a null picture or
// another alignment. The size goes to the outputs that are given.
std::unique_ptr<std::uint8_t[]> grBitmapToBytes(const QImage &bitmap, int *width, int *height,
                                                int alignment, int kind);
