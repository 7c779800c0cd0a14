#pragma once

#include "Shared1/fonts/Color4.h"

#include <cstdint>
#include <vector>

// The pen's colour ramp from a scalar 0 to 1 to a colour: a hue ramp, an
// intensity ramp through one base colour, or the current palette.

// Kind 0 hues from low to high degrees; 1 intensities through the colour
// (black taken as white); 10, 20 and 30 change nothing; any other kind the
// palette (3 keeps a palette ramp as it is).
void grSetColorRamp(int kind, const zyl::Color4 &colour, double low, double high);
// 0 and the colour; 1 without writing when out is missing, 1 and black for a
// value that is not finite.
int grRampColor(double x, zyl::Color4 *out);
void grRampColor4(double x, zyl::Color4 &out);
// Also sets the colour on GL; black without a current device.
zyl::Color4 &grSetRampColor(zyl::Color4 &out, double x);
void grSetRampColorValue(double x);
// Start-up: the display is true colour, so only black becomes current.
void grInitColors();

// Flags of grBuildTextureRamp.
inline constexpr unsigned grTextureRampFirstTransparent = 1;
inline constexpr unsigned grTextureRampLastTransparent = 2;
inline constexpr unsigned grTextureRampColourAlpha = 4;
// Spreads the RGBA colours over a texture ramp of maxSize texels, made (all
// zero) when the vector is empty. Returns the number of texels used.
int grBuildTextureRamp(const zyl::Color4 *colours, int count, int maxSize, unsigned flags,
                       std::vector<std::uint8_t> &texRamp);
