#pragma once

struct tinrecord;

// False, after a warning, when the TIN has too many triangles to be filled
// with colour bands; its contours are then drawn as lines.
bool cnTinFillSizeOk(const tinrecord &tin);
