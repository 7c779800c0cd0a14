#include "source/projectfiles/ui/daFileDialogs.h"

#include "Shared1/filesystem/ui/FileChoosers.h"

namespace {

// The file type's filter followed by all files.
std::string daFileTypeFilter(int fileType) {
    std::string filter;
    switch (fileType) {
    case 120:
        filter = "AVI file (*.avi)|*.avi|";
        break;
    case 144:
        filter = "Google Earth File (*.kmz)|*.kmz|";
        break;
    default:
        break;
    }
    filter += "All Files (*.*)|*.*||";
    return filter;
}

} // namespace

bool daGetOpenFileNameCStr(std::string &folder, std::string &name, int fileType) {
    return zyl_filesystem::SelectFileToOpen("Open", folder, name,
                                            daFileTypeFilter(fileType).c_str(), nullptr, false,
                                            zyl_filesystem::FileDialogBufferLength()) != 0;
}

bool daGetSaveFileNameCStr(std::string &folder, std::string &name, int fileType) {
    return zyl_filesystem::SelectFileToSave("", folder, name, daFileTypeFilter(fileType).c_str(),
                                            nullptr, true) != 0;
}
