#include "Shared1/filesystem/ProgramAbbreviation.h"

#include "Shared1/filesystem/Directories.h"
#include "Shared1/filesystem/PathParts.h"

#include <cctype>

namespace zyl_filesystem {

std::string GetProgramAbbreviation() {
    std::string abbreviation = FilenameFromPath(ProgramFilePath()).substr(0, 3);
    for (char &c : abbreviation)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return abbreviation;
}

} // namespace zyl_filesystem
