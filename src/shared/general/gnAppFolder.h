#pragma once

#include <string>

// The program's folder, ending in "/".
std::string gnGetAppFolder();
// Puts another folder in its place (tests); an empty text restores it.
void gnSetAppFolder(const std::string &folder);
