#pragma once

#include <cstdint>

class QByteArray;

namespace zyl::opengl {
class GlBits;
}

namespace zyl::zyl_printing {

// The image writer's format for a picture kind: 2 BMP, 3 JPEG, 4 PNG,
// 5 TIFF. False for any other kind or when no writer for it is installed.
bool FindImageEncoder(int kind, QByteArray &format);

// Writes a finished picture (bottom-up rows) to a picture file of the kind.
// Quality (0 to 100) is for JPEG; with transparent set, a PNG gets alpha 0
// wherever a pixel is exactly the colour (a colour value 0x00BBGGRR).
// True when the file was written.
bool SaveBitmapAs(const char *fileName, zyl::opengl::GlBits &bits, int kind, int quality,
                  std::uint32_t colour, bool transparent);

} // namespace zyl::zyl_printing
