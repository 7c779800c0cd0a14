#pragma once

#include <string>

// Starts the AVI player on a film loop file without waiting for it; a player
// that cannot be started is ignored. The path reaches the player as one
// argument, blanks and all.
void dpPlayAviFile(const std::string &path);
// The program that plays AVI files: the desktop's default opener.
std::string &dpAviPlayerProgram();
