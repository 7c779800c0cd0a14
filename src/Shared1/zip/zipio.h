#pragma once

#include "platform/mfc/CString.h"

#include <string>
#include <vector>

// Unpacking archives into a folder and packing files into archives. Only
// entries written whole are listed; entries that could leave the target
// folder are refused. The process's current folder is never changed.
namespace zyl_zip {

// Every file lands directly in the folder (given with its trailing
// separator); appends one folder + name per file written. Directory entries
// are passed over: no folder is made below the folder. A later file
// whose name was already written in this call is saved under a new name
// (note on the error stack) instead of replacing the first.
void UnzipFiles(const char *archive, const char *folder, std::vector<CString> &files);
// The same, the list cleared first.
void UnzipFiles(const std::string &archive, const std::string &folder,
                std::vector<std::string> &files);
// Entries keep their stored folders below the folder, which is made with its
// parents (a folder that can't be made throws std::filesystem::filesystem_error);
// lists the stored names with backslash separators.
void UnzipFilesKeepingFolders(const std::string &archive, const std::string &folder,
                              std::vector<std::string> &files);

// Writes folder\name.zip holding each file under its bare name; an empty list
// writes nothing, files that can't be read are left out. False, with any
// archive of that name left as it was, when the archive can't be written
// whole.
bool ZipFiles(const std::string &name, const std::string &folder,
              const std::vector<std::string> &files);
bool ZipFiles(const char *name, const char *folder, const std::vector<CString> &files);
// Writes the archive holding each file under its path relative to the base
// folder, or under its whole path (without a leading separator) when it lies
// elsewhere; the result as for ZipFiles.
bool ZipFilesRelative(const std::string &archive, const std::string &base,
                      const std::vector<std::string> &files);

} // namespace zyl_zip
