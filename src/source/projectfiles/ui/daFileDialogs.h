#pragma once

#include <string>

// The open and save file dialogs of the project files, by file type: 120
// "AVI file" (*.avi), 144 "Google Earth File" (*.kmz); any other type offers
// all files. The folder (ending in a separator) and the name are where the
// dialog starts and, on OK, what was chosen; true on OK, and nothing changes
// on Cancel.
bool daGetOpenFileNameCStr(std::string &folder, std::string &name, int fileType);
bool daGetSaveFileNameCStr(std::string &folder, std::string &name, int fileType);
