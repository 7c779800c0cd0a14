#pragma once

#include <string>

// Path texts taken apart on their characters alone: nothing here touches the
// file system or folds letter case. Both '\' and '/' separate folders, a
// folder text ends with its separator, an extension has no dot.
namespace zyl_filesystem {

// How PathFromFilename spells the folder part.
enum SeparatorMode : int {
    PATH_SEP_KEEP = 0,      // separators as they stand
    PATH_SEP_BACKSLASH = 1, // every '/' turned into '\'
    PATH_SEP_SLASH = 2      // every '\' turned into '/'
};

std::string FilenameFromPath(const std::string &path);
std::string BasenameFromPath(const std::string &path);
std::string Extension(const std::string &path);
// Empty for a mode other than the three above.
std::string PathFromFilename(const std::string &path, int mode);
std::string RemoveExtension(const std::string &path);

// True when the folder part of candidate lies strictly inside the folder part
// of folder: the latter must be a leading run of the former, compared exactly.
bool IsBelow(std::string candidate, std::string folder);

} // namespace zyl_filesystem
