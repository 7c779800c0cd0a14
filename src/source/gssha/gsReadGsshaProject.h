#pragma once

#include <functional>
#include <string>

// Reads a GSSHA project file and makes it the active GSSHA model; false
// when it was not read. The GSSHA project reader installs itself here; until
// it does, nothing is read.
std::function<bool(const std::string &projectFile)> &gsReadGsshaProjectHook();
bool gsReadGsshaProject(const std::string &a_projectFile);
