#pragma once

#include <string>
#include <vector>

// Asks for the name of a family of output files sharing one base name, then
// asks whether to create (or overwrite) the selected ones, asking for a new
// name after No. 1 with the output paths filled; 0 when the file dialog was
// cancelled.
int gnConfirmOutputFiles(const char *title, std::vector<std::string> &paths, const char *filter,
                         const std::vector<std::string> &endings, unsigned selection);
