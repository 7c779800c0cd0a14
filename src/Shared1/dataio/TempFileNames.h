#pragma once

#include "platform/mfc/CString.h"

#include <string>

// Names for temporary files: a folder, a new GUID's text and, when given, a
// dot and an extension (given with or without its dot). Nothing is created:
// the caller creates the file exclusively (O_EXCL).

// The folder, when given, is used as it is (it ends with a separator);
// otherwise the process's temporary folder. An empty name when there is
// no temporary folder.
void daGetTempFileName(const char *extension, CString &name, const char *folder);
void daGetTempFileName(const char *extension, std::string &name, const char *folder);
void daGetTempFileNameNoExt(CString &name);
// In the temporary folder; throws as zyl_filesystem::TempDirectoryStd does
// when there is none.
std::string daGetTempFileNameStd(const std::string &extension = "");
