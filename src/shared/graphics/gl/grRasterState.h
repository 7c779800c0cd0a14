#pragma once

#include "Shared1/fonts/Color4.h"

#include <cstdint>

namespace zyl::opengl::dsp_att {
class AttributeSet;
}

// The pen's raster state: line styles 0 to 20, fill patterns 0 to 23 (0 no
// pattern; other codes act as 0), logic operations 0 to 3, point size,
// transparency, depth writes and the accumulated polygon offset. The calls
// that change GL state end the open batch first. With an attribute set,
// styles, patterns and colours become display attributes of the set instead.

// The glLineStipple pattern and factor of a style; unknown styles 0xF000, 1.
void grLineStylePattern(int style, unsigned short &pattern, int &factor);
// A negative width is taken as 0. Without a set and with apply, sets the
// line width (times the line-width factor) and the stipple on GL; without a
// current device nothing happens.
void grApplyLineStyle(int style, int width, zyl::opengl::dsp_att::AttributeSet *set, bool apply);
void grSetLineStyle(int style, int width);
void grAddLineStyle(int style, int width, zyl::opengl::dsp_att::AttributeSet &set);

// Needs a current device with a context.
void grApplyPolygonPattern(int pattern, zyl::opengl::dsp_att::AttributeSet *set);
void grSetPolygonPattern(int pattern);
// With a set, adds a surface without pattern whatever the flag.
void grApplyPolygonStipple(bool on, zyl::opengl::dsp_att::AttributeSet *set);
void grSetPolygonStipple(bool on);
// The colour with the pen's current alpha.
void grAddColor(const zyl::Color4 &colour, zyl::opengl::dsp_att::AttributeSet &set);
void grAddColorRef(std::uint32_t colorRef, zyl::opengl::dsp_att::AttributeSet &set);

// Returns the operation in force before.
int grSetLogicOp(int code);
int grGetLogicOp();
// GL points are twice the size.
void grSetPointSize(double size);
double grGetPointSize();
// On blends with the opacity (0 to 1) as alpha of the next pen colours.
void grSetTransparency(bool on, double opacity);
// 255 minus the current alpha, and whether transparency is on.
void grGetTransparency(std::uint8_t &transparency, bool &on);

// Depth writes off (true) or on; returns whether they were off before, so
// that giving the result back restores them. While a display list is being
// recorded, true marks the list to be drawn without depth writes instead.
bool grSetDepthWrite(bool off);
// Moves filled polygons one step away from (up) or toward the viewer; an
// offset that falls below zero starts again at 1.
void grPushPolygonOffset(bool up);
void grSetPolygonOffsetZero(bool zero);
