#pragma once

#include <deque>
#include <string>

namespace zyl {

// Opens the desktop's file browser on the folder of a file, or on a folder
// (a path ending in a separator). A failure to start is ignored. Answers 0.
int ShowInExplorer(const std::string &path);
// The program that opens folders in the desktop's file browser.
std::string &FileBrowserProgram();

// Pushes the backslash-separated parts of the text onto the front of the
// queue; every part but the first keeps its leading backslash, so a\b\c in
// front of x gives a, \b, \c, x.
void SplitPathToFront(std::deque<std::string> &parts, const std::string &text);

} // namespace zyl
