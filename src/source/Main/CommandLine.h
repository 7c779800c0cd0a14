#pragma once

#include <string>
#include <vector>

// What the command line asked for. Parsing only records it; the frame's
// start-up acts on it once the window exists.
struct CommandLineRequests {
    std::vector<std::string> openFiles;  // after "-f", and bare file arguments
    std::vector<std::string> superFiles; // after "-av"
    std::string gsshaProjectName;        // after "-gsshakmz"
    int startModule = -1;                // after "-dm"; -1 when not given
};

// The program-wide results of the last parse.
CommandLineRequests &frameCommandLineRequests();

// Walks the argument list (element 0 is the program path) and records what
// it asks for. True means "end the program": the usage or the banner was
// printed, because it was asked for or because an option was unusable.
bool frameParseCommandLine(const std::vector<std::string> &arguments);

enum CommandLineOption {
    kOptionHelp = 1,
    kOptionAbout = 2,
    kOptionDefaultModule = 3,
    kOptionFiles = 4,
    kOptionSuperFiles = 5,
    kOptionLaunchTests = 6,
    kOptionGsshaKmz = 7,
    kOptionOther = 99,
};

// The option code of an argument (case-insensitive, leading white space skipped).
int cmdLineOptionCode(const std::string &argument);
// The module number of a module name, or -1.
int cmdLineModuleNumber(const std::string &name);

void cmdLinePrintUsage();
void cmdLinePrintBanner();
void cmdLinePrintVendorInfo();
