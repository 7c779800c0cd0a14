#pragma once

#include <string>
#include <vector>

// Appends the folders below a_folder (links to folders too), and with
// a_recursive all their descendants, depth first, each folder before its own
// subfolders. A path that does not exist changes nothing; a path that is no
// folder, or a folder that cannot be read, throws
// std::filesystem::filesystem_error, keeping what was appended. A linked
// folder that leads back onto the path being listed is listed but not
// entered.
void GetSubfolders(const std::wstring &a_folder, std::vector<std::wstring> &a_folders,
                   bool a_recursive);
