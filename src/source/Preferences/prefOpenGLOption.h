#pragma once

// The OpenGL library mode kept in the profile (section "Graphics", value
// "OpenGL Graphics Option"); 1 when it was never stored.
int prefGetOpenGLOption();
void prefSetOpenGLOption(int mode);
