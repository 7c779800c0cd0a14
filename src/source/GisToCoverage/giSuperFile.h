#pragma once

#include <functional>
#include <string>

// Reads a super file (a list of the files of a project exported from a GIS);
// true when it was read. The reader is still to come: until then nothing is
// read, and tests replace the call.
std::function<bool(const std::string &path)> &giImportYVDSuperfileHook();
bool giImportYVDSuperfile(const std::string &path);
