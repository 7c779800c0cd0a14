#pragma once

#include <string>
#include <vector>

// The files to attach to crash reports (the OpenGL report, say), kept for
// the crash handler; a path is listed once.
void BT_AddLogFile(const std::string &path);
void BT_DeleteLogFile(const std::string &path);
std::vector<std::string> BT_GetLogFiles();
