#pragma once

#include <functional>
#include <optional>
#include <string>

// The folder for temporary files: a base folder tested for writing (the
// user's chosen folder, else $TMPDIR, else /tmp) and inside it one private
// folder per process, created for this process alone. Folder texts end
// with "/".
namespace zyl_filesystem {

// What the temporary folder needs of the screen; the ui layer installs them.
struct TempDirectoryHooks {
    // An error box captioned "Error".
    std::function<void(const std::string &text)> showError;
    // Lets the user pick a folder under the given title; false when the
    // chooser cannot be opened or is cancelled.
    std::function<bool(const std::string &title, std::string &folder)> chooseFolder;
};
TempDirectoryHooks &GetTempDirectoryHooks();

// The stored folder of the settings (section "Miscellaneous", entry
// "SystemTempDirectory"); nothing when it is not stored. Filled by the
// settings access.
extern std::function<std::optional<std::string>()> StoredTempDirectorySetting;
// Start-up: makes the stored folder, when there is one and it has a place on
// this machine, the user folder.
void LoadUserTempDirectorySetting();

// The user's folder for temporary files, "__NOT_DEFINED__" while none is
// chosen. With a text, stores it first and returns it.
std::string UserTempDirectory(const char *text);
void SetUserTempDirectory(const char *text);

// Settles the base folder: the one settled before or the user folder while
// writable, else $TMPDIR (else /tmp), else folders the user picks. False
// when the user cancels the choice.
bool InitTempDirectory(std::string &base);

// The first three characters of the program file's name, in upper case.
std::string ProgramNamePrefix();

// True when a new file could be created and removed in the folder.
bool FolderIsWritable(std::string folder);

// The private folder of this process: the base, the program-name prefix,
// "_" and the process id. It is created with mode 0700 and used only while
// it is a folder of ours that nobody else can enter. False when there is no
// usable folder.
bool TempDirectory(std::string &folder);
// The same; throws the int 0 when there is no usable folder.
std::string TempDirectoryStd();

} // namespace zyl_filesystem
