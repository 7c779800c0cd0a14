#pragma once

#include <cstdint>
#include <functional>

namespace zyl::opengl {
class Device;
class GlBits;
class View;
} // namespace zyl::opengl

namespace zyl::zyl_printing {

// Draws the whole scene into the current device.
using PrintDrawCallback = std::function<void()>;

// Output kinds: 0 the printer of the print settings (one page), 1 the
// clipboard, 2 BMP, 3 JPEG, 4 PNG, 5 TIFF file.
//
// Draws the picture of the device and view again at the kind's resolution
// (the factor times the screen's for kinds 1 to 5, the print settings' size
// for kind 0), in window-sized tiles with fonts, point sprites and line
// widths scaled to match, and sends it. The window shows its usual picture
// afterwards.
void PrintView(zyl::opengl::Device &device, zyl::opengl::View &view, const PrintDrawCallback &draw,
               int kind, double factor, const char *fileName, int quality, std::uint32_t colour,
               bool transparent, bool scalePoints, bool scaleLines, bool scaleFonts);

// Delivers finished picture bits of width x height pixels. The unit divisor
// is 2.54 for centimetres, else 1; factor stretches the bits on the page.
void SendPicture(zyl::opengl::GlBits &bits, int kind, int width, int height, double unitDivisor,
                 double factor, zyl::opengl::Device &device, const char *fileName, int quality,
                 std::uint32_t colour, bool transparent);

// The scale bar of one inch or centimetre and its text, at the bottom
// centre of the printed picture, into the tile being drawn.
void DrawScaleLegend();

} // namespace zyl::zyl_printing
