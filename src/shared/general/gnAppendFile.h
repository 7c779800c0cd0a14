#pragma once

// Appends every byte of the source file to the destination file, which is
// created when missing. False when either cannot be opened or a write fails.
bool gnAppendFile(const char *destination, const char *source);
