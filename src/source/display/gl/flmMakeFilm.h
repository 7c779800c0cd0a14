#pragma once

namespace zyl {
class CAviFileJUVL;
}
namespace zyl::opengl {
class FrameBufferBase;
}

// Film loop generation: every frame of the film the film loop state
// describes is drawn off screen, appended to the AVI at the film's path,
// added to the KMZ when its export is on, and shown in the graphics window.

// Makes the graphics window's device and view current for drawing; false
// when there is no window to draw.
bool flmRenderGraphicsWindow();
// Writes the whole film; true when it is complete. A scalar/vector film
// stopped by Escape, by an abandoned drawing or by a refused frame deletes
// its temporary file and is not complete; a multiple-views film stopped
// early still is.
bool flmMakeFilm();
// One frame of a scalar/vector film at the current frame's time; true when
// the film must stop (the drawing was abandoned or the AVI refused the frame).
bool flmDrawTimeFrame(zyl::CAviFileJUVL &avi, zyl::opengl::FrameBufferBase &frame);
