#pragma once

#include <string>

// True when the path names a file that opens for reading; a folder, a missing
// file or one without read access gives false.
bool gnFileReadable(const char *path);
bool gnFileReadable(const std::string &path);
