#pragma once
// Where the outside programs and data files the models use are found: one
// path per executable type (1 to 55), defaulting to the program's folder.
#include <string>

// Empty, after an error message, for a type outside 1 to 55.
std::string stGetExeTitle(int a_type);
void stSetExeFilename(int a_type, const std::string &a_path);
// The stored path. With `a_verify`, a file that does not open for reading is
// reported and gives an empty path; the caller treats that as unavailable.
std::string stGetExeFilename(int a_type, bool a_verify);
// Every path back to its default.
void stSetDefaultExeFilenames();
