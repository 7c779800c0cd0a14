#pragma once

// The Z magnification command's prompt: on OK the view takes the factor, it
// becomes the preference and the cached drawing of 2-D grids and TINs is
// rebuilt. True when the user cancelled, which changes nothing.
bool vwZoomToMagnificationPrompt();
