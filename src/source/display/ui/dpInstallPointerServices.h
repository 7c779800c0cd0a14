#pragma once

// Lets the screen-space drags poll the left button and the cursor of the
// current graphics window, in its canvas's device pixels.
void dpInstallPointerServices();
