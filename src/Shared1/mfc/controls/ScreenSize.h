#pragma once

#include <functional>

// The screen's size in pixels; 800 by 600 when there is no screen to ask.
void appGetScreenSize(int &width, int &height);

// Replaces the screen query (tests play other screens); empty restores it.
std::function<void(int &width, int &height)> &ScreenSizeSeam();
