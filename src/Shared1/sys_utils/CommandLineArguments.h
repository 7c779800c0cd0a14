#pragma once

#include <string>
#include <vector>

namespace zyl {

// Splits a command line text into its arguments by the Windows rules that
// older callers and stored settings were written for: blanks and tabs
// separate; double quotes group (inside quotes "" is one quote); 2n
// backslashes before a quote give n backslashes, 2n + 1 give n and a
// literal quote; other backslashes are literal. The program name (the first
// argument) ends at the first blank, or is everything inside its quotes.
std::vector<std::string> SplitCommandLine(const std::string &commandLine);

// The command line text that SplitCommandLine turns back into `arguments`.
std::string JoinCommandLine(const std::vector<std::string> &arguments);

} // namespace zyl
