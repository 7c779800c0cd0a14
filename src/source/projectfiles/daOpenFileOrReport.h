#pragma once

#include <cstdio>
#include <memory>
#include <string>

using daFilePtr = std::unique_ptr<std::FILE, int (*)(std::FILE *)>;

// Opens a text file for reading or writing (replacing it); a file that does
// not open is reported to the user, and the result holds no file.
daFilePtr daOpenFileOrReport(const std::string &a_path, bool a_reading);
