#pragma once

#include <functional>
#include <string>
#include <vector>

// The project-file services the main frame calls. The readers and writers
// behind them are still to come: until then reading and saving do nothing,
// and each call can be replaced (tests record them).

// Above 0 while files are being read: closing and dropping files are refused.
int &daReadInProgressCount();

// File > Save As: true when the project was saved. Saves nothing yet.
std::function<bool()> &daSaveProjectAsHook();
bool daSaveProjectAs();

// Opens each file through the File > Open road. Opens nothing yet.
std::function<void(const std::vector<std::string> &files)> &daReadFileListHook();
void daReadFileList(const std::vector<std::string> &files);
void daReadFile(const std::string &file);

// Deletes every data object (mode -1 at exit, 0 for File > New). Of the
// data, only the XY series are deleted yet; the hook then runs.
std::function<void(int module)> &daDeleteAllDataHook();
void daDeleteAllData(int module);
