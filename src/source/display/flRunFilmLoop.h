#pragma once

#include <functional>
#include <string>

// Generates the film loop of the current view into the file (the start-up's
// default is "yvd.avi"). The film loop code installs itself here; until it
// does, no film is made.
std::function<void(const std::string &fileName)> &flRunFilmLoopHook();
void flRunFilmLoop(const std::string &a_fileName = "yvd.avi");
