#pragma once

namespace zyl::opengl {
class GlBits;
}

namespace zyl::zyl_printing {

// Draws the page of the print settings into the current canvas of a x b
// pixels: paper with its shadow, the margins in light grey and the picture
// fitted between them (a black box of its printed size without one).
void DrawPrintPreview(int a, int b, zyl::opengl::GlBits *picture);

} // namespace zyl::zyl_printing
