#pragma once

// Draws the current map of the GIS module's map control into the plan view
// as an underlay; nothing without the control, which the program does not
// have yet. Returns its status, 0 when nothing was drawn.
int agDrawMapUnderlay();
