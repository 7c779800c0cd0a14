#pragma once

#include <string>

// Opens a file in the program the desktop has for its kind, without waiting;
// false when that program cannot be started.
bool flmShellOpen(const std::string &path);
// The program that opens files for the desktop.
std::string &flmShellOpenProgram();
