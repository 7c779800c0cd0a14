#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

// The one boundary where a path text in the system's form (backslashes,
// drive letters, "..\" parts, any letter case) becomes a path for the file
// system. Everything that opens, creates or lists files goes through it.
namespace zyl_filesystem {

// Where a drive ("C:", letter upper-cased) or a share ("\\server\share") of
// an older project lies on this machine, as a native folder; none when it is
// not known. The settings install it; until then nothing is mapped.
using DriveMapping = std::function<std::optional<std::string>(const std::string &root)>;
void SetDriveMapping(DriveMapping mapping);

// Converts path to native form. A part that is not found under its exact name
// is looked up without regard to case in its folder, and taken when exactly
// one entry matches. A drive or share without a mapping is never guessed:
// the result is false, native is untouched and problem says why.
bool NativePath(const std::string &path, std::filesystem::path &native,
                std::string *problem = nullptr);

} // namespace zyl_filesystem
