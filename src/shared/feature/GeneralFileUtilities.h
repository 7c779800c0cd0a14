#pragma once

#include <cstdio>
#include <string>
#include <vector>

// True when the path names a file that opens for reading; a folder, a missing
// file or one without read access gives false.
bool gnFileReadable(const char *path);
bool gnFileReadable(const std::string &path);

// Called after writes: when the C library's last error says the device is
// full or the file too large, warns "Error: No space left on device!" and
// clears that error.
void gnReportNoSpaceLeft(std::FILE *file);

// Copies the file; true when the copy succeeded. With a_failIfExists an
// existing target is left alone and the answer is false.
bool gnCopyFile(const std::string &existing, const std::string &target, bool a_failIfExists);
// The running program file's full path as the system tells it.
void gnGetAppPath(std::string &path);
// The program's folder with its trailing separator; empty without one.
void gnGetAppFolder(std::string &folder);
// Puts another folder in the program folder's place (tests point it at a
// scratch folder); an empty text restores the real one.
void gnSetAppFolder(const std::string &folder);
// Creates the folder and its missing parents, the topmost first: 0 created,
// 1 already there, 2 access denied, 3 no space, 4 a parent is missing, or
// the system's error number.
int gnMakeDirectories(const std::string &path);
// True when the program's temporary folder is not the one "TEMP" names; an
// unset or empty "TEMP" gives false.
bool gnTempFolderIsCustom();
// Removes the per-process temporary entries of earlier runs whose process
// has ended: only entries owned by this user, never following links. An
// entry without a process number is kept.
void gnRemoveStaleTempFolders();

// The family of output files written together under one base name: each
// ending appended to the base of the chosen name.
struct gnOutputFiles {
    // Every output, one per ending, in the endings' order.
    std::vector<std::string> paths;
    // The question: a heading and the selected outputs, one per line.
    std::string question;
};
// The chosen name's base is the name up to the last occurrence of the first
// ending found in it, else up to its last dot. Bit k of the selection says
// the k-th output is written now: only those are listed, and the heading
// asks to overwrite when one of them exists.
gnOutputFiles gnOutputFilesFor(const std::string &folder, const std::string &name,
                               const std::vector<std::string> &endings, unsigned a_selection);
