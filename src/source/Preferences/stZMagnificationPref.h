#pragma once

// The z magnification kept as the user's preference, which the preferences
// code writes to the settings file.
void stSetZMagnificationPref(double zMagnification);
double stGetZMagnificationPref();
