#pragma once

// Edit > Copy To Clipboard's preferences: whether to ask for the bitmap
// scale first, and the scale of the bitmap it renders.
bool prefCopyAskScale();
void prefSetCopyAskScale(bool ask);
double prefCopyScale();
void prefSetCopyScale(double scale);
