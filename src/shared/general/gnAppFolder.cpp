#include "shared/general/gnAppFolder.h"

#include "Shared1/filesystem/ExecutableFolder.h"

namespace {
std::string &AppFolderInPlace() {
    static std::string folder;
    return folder;
}
} // namespace

std::string gnGetAppFolder() {
    const std::string &inPlace = AppFolderInPlace();
    return inPlace.empty() ? zyl_filesystem::ExecutableFolder() : inPlace;
}

void gnSetAppFolder(const std::string &folder) { AppFolderInPlace() = folder; }
