#pragma once

#include <string>

// Puts a file just written on the main frame's recent-file list: the file
// text alone when both texts are equal, else the prefix (a folder ending in
// a separator) followed directly by the file text. An empty entry does
// nothing.
void frameAddRecentFile(const std::string &a_file, const std::string &a_prefix);
