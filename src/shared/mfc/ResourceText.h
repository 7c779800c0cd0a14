#pragma once

#include <string>
#include <string_view>

namespace zyl::mfc {

class ResourceTables;

// Reads the program's resource text (format described at the head of
// resources/MainResources.txt) into the tables. A bad line stops the read and
// is answered as "<file>:<line>: <reason>"; an empty answer means success.
std::string ReadResourceText(std::string_view text, const std::string &fileName,
                             ResourceTables &tables);

// Fills the running program's tables from the compiled-in resource text;
// the error of a bad line, empty on success.
std::string LoadProgramResourceText();

} // namespace zyl::mfc
