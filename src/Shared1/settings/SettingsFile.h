#pragma once

#include "Shared1/settings/SettingsTable.h"

#include <cstdio>
#include <string>
#include <vector>

// The process-wide settings store and its file, "YVD101.INI" and the other
// files of the same syntax.

// The store; it starts empty.
SettingsTable &stModules();

// Written in the value of a module-array row whose variable has an empty
// value, so that the row cannot be taken for a module row.
extern const char *const stEmptyValueMarker;
// The module array: parallel rows; an empty value marks a module row.
extern std::vector<std::string> stModuleNames;
extern std::vector<std::string> stModuleValues;

// Replaces the store by the file's contents. False, with the store as it was,
// for an empty path, a file that cannot be opened or a read that fails.
bool stLoadFile(const std::string &path);
// Starts rewriting the file; the caller may write lines of its own into the
// returned stream before stCloseFile adds the store. Null when the file
// cannot be created. The file is replaced only when stCloseFile succeeds.
std::FILE *stOpenFileForWrite(const std::string &path);
// The stream of stOpenFileForWrite while it is open, else null.
std::FILE *stWriteFile();
// Writes the store after the caller's lines and puts the new file in place
// of the old one at once; the store keeps its contents. False when nothing
// was open or a write failed, in which case the old file stays.
bool stCloseFile();
void stWriteModules();

void stClearModules(bool reserve);
int stFindModule(const std::string &module, bool create);
stvariablerec *stFindVariable(int module, const std::string &variable, bool create);
stvariablerec *stLookupVariable(const std::string &module, const std::string &variable);

void stBuildModuleArray(bool clear);
void stReadModuleArray();

// The folder of the settings file (through its last separator, which is
// kept), where further settings files are placed.
void stSetSettingsPath(const std::string &path);
std::string stGetSettingsFolder();
