#pragma once

#include "platform/mfc/CString.h"

#include <functional>
#include <string>
#include <vector>

// The file and folder choosers of the import, export, run and save commands.
// Folders come back with a trailing separator; after OK in a file chooser the
// chosen folder is the working directory, after Cancel nothing changed.
namespace zyl_filesystem {

struct FileDialogRequest {
    bool open = true;
    std::string title;
    // In: the folder to start in (empty: the working directory); out on OK:
    // the chosen folder.
    std::string *folder = nullptr;
    // In: a proposed name or empty; out on OK: the chosen name, or for an open
    // dialog with multiple selection every chosen name in double quotes.
    std::string *name = nullptr;
    // The bar-separated filter.
    std::string filter;
    // In and out: the 0-based filter pair selected.
    int *filterIndex = nullptr;
    bool multipleSelection = false;
    bool overwritePrompt = false;
    int bufferLength = 10000;
};

// What the file choosers show: the folder and the chosen names without
// folder, in the dialog's order; answers 1 on OK and 0 on Cancel. Tests
// replace it; the default shows the program's file dialog.
struct FileDialogAnswer {
    std::string folder;
    std::vector<std::string> names;
};
using FileDialogFunction = std::function<int(const FileDialogRequest &, FileDialogAnswer &)>;
FileDialogFunction &FileDialogFunctionSlot();
int ShowQtFileDialog(const FileDialogRequest &request, FileDialogAnswer &answer);

int ShowFileDialog(const FileDialogRequest &request);
int SelectFileToOpen(const char *title, std::string &folder, std::string &name, const char *filter,
                     int *filterIndex, bool multipleSelection, int bufferLength);
int SelectFileToSave(const char *title, std::string &folder, std::string &name, const char *filter,
                     int *filterIndex, bool overwritePrompt);
int FileDialogBufferLength();

// The folder choosers; the path is untouched after Cancel.
int BrowseForFolder(const char *title, std::string &path, bool setCurrent);
int BrowseForFolderCString(const char *title, CString &path, bool setCurrent);
// Opens with the given folder selected when it is not empty.
bool BrowseForFolderStd(const std::string &title, std::string &folder, bool setCurrent);

} // namespace zyl_filesystem
