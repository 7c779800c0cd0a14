#pragma once

#include "platform/mfc/CString.h"

#include <string>
#include <vector>

// Paths stored relative to a folder. Paths keep the system's form: drive
// letters, UNC paths ("\\server\..."), and on this system also absolute
// paths that begin with "/"; both "\" and "/" separate folders, and results
// are written with "\". Folder names are compared without regard to letter
// case.

// Rewrites a full path relative to the base folder where both lie on the
// same drive, server or root; otherwise the path stays as it is.
void daComputeRelativePath(const char *base, CString &path);
void daComputeRelativePath(const std::string &base, std::string &path);

// Rewrites a path relative to the base folder as a full path; a full path
// stays as it is. "." and ".." are resolved on the text alone, never above
// the base's drive, server or root. False when the relative path climbs
// above the base folder: callers that write files refuse or ask before
// writing there.
bool daResolveRelativePath(const char *base, CString &path);
bool daResolveRelativePath(const std::string &base, std::string &path);

// Appends the components of the path, split at every "\" and "/"; empty
// components stay, an empty path gives none.
void daiSplitPath(CString path, std::vector<CString> &parts);

// Cuts the path at its last dot, unless the dot stands in a folder name.
void daRemoveExtension(CString &path);
void daRemoveExtensionChars(char *path);
