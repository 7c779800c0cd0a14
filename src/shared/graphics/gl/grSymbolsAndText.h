#pragma once

#include "Shared1/fonts/Color4.h"
#include "Shared1/fonts/Font.h"
#include "zylng/geometry/Pt.h"

#include <string>

// The pen's point symbols and text. Symbol numbers name point-sprite kinds;
// 15 is a plain GL point. Texts are drawn through the current device's font
// cache at a 3-D position, optionally moved by screen pixels.

// The size is snapped to what the driver draws. Outside view mode 1 the
// point counts for the list being recorded.
void grDrawPointSymbol(Pt3d point, int symbol, int size);
// Type 1 a circle, 2 a plain point, any other a square, at the pen's point
// size rounded; nothing without a current device with a context.
void grDrawPointAt(double x, double y, double z, int type);
void grDrawPointAtPoint(const Pt3d &point, int type);
// Type 1 a circle, any other a square.
void grDrawPointAt2D(double x, double y, int type);

// Selects a custom font as described (any other record the default font):
// texture fonts on a fixed-size device, else the given type (bitmap without
// one). False when the font cannot be selected; the previous stays current.
bool grSetFont(const zyl::Font &font, const int *type);
// The text's width, height and descent in pixels in the current font; null
// outputs are skipped. False, the outputs untouched, without a current font.
bool grGetTextExtent(const std::string &text, float *width, float *height, float *descent,
                     bool exact);
void grDrawText(const std::string &text, Pt3d position, double angle,
                const zyl::Color4 *background);
void grDrawColoredText(const std::string &text, const Pt3d &position, const zyl::Color4 &colour);
// The origin moved by (dx, dy) screen pixels.
void grDrawTextOffsetPixels(const std::string &text, Pt3d position, double angle,
                            const zyl::Color4 *background, int dx, int dy);
// The same with the offset scaled like point sprites (larger while printing).
void grDrawTextOffsetScaled(const std::string &text, Pt3d position, double angle,
                            const zyl::Color4 *background, int dx, int dy);
