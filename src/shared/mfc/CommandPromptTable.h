#pragma once

#include <string>

// Status prompts that replace the prompts of the command strings for some
// commands; empty unless a module adds its own.
void AddCommandPrompt(int commandId, const std::string &prompt);
// The table's prompt for the command: false when it has none, and always
// while the program is closing (the caller then uses the command's own).
bool FindCommandPrompt(int commandId, std::string &prompt);
