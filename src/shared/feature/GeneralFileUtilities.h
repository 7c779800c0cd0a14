#pragma once

#include <cstdio>
#include <string>

// True when the path names a file that opens for reading; a folder, a missing
// file or one without read access gives false.
bool gnFileReadable(const char *path);
bool gnFileReadable(const std::string &path);

// Called after writes: when the C library's last error says the device is
// full or the file too large, warns "Error: No space left on device!" and
// clears that error.
void gnReportNoSpaceLeft(std::FILE *file);
