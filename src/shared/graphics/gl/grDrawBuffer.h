#pragma once

// Buffer codes: 1 the back buffer, any other value the front buffer.
// View mode codes of the pen: 1 the pixel overlay with y down, any other the
// world camera.

// Selects the buffer for drawing; both buffers while the debug switch
// "zyl_graphics_DrawBuffer" was on at the first selection.
void grSelectDrawBuffer(int buffer);
// Also ends the open batch; depth testing on for the back buffer only.
void grSetDrawBuffer(int buffer);
void grSetViewMode(int mode);
void grSetDrawTarget(int buffer, int mode);
// True unless drawing goes to the front buffer alone.
bool grIsBackBuffer();
