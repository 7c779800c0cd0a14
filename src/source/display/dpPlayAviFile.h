#pragma once

#include <string>

namespace zyl::sys_utils {
struct ProcessSlot;
}

// Starts the AVI player on a film loop file without waiting for it; a player
// that cannot be started is ignored. The path reaches the player as one
// argument, blanks and all.
void dpPlayAviFile(const std::string &path);
// The program that plays AVI files: the desktop's default opener.
std::string &dpAviPlayerProgram();
// Starts a program on one file, given as one argument, without waiting; the
// slot (null: the shared one) keeps the child. False when it cannot start.
bool dpStartFileOpener(const std::string &program, const std::string &path,
                       zyl::sys_utils::ProcessSlot *slot);
