#pragma once

#include <string>
#include <vector>

// The programs that can show a text file: the desktop's default programs for
// document types (from the freedesktop MIME defaults and desktop entries) and
// the user's $VISUAL and $EDITOR.

// With an extension (".txt"): the command of the desktop's default program
// for that type, without its file arguments; without one: the command given.
// The description receives the program's name when its desktop entry is
// known, else stays empty. 0 on success, nonzero when the type has no program.
int FindAssociatedProgram(std::string &command, const char *extension, std::string *description);

// The words of a command: blanks separate, double or single quotes group,
// a backslash takes the next character as it is. No shell is involved.
std::vector<std::string> SplitCommandLine(const std::string &command);

// Starts the command with the file as its one last argument, without waiting.
// False when the program could not be started.
bool StartProgramWithFile(const std::string &command, const std::string &file);

// The name the application services know it by.
inline int GetAssociatedProgram(std::string &command, const char *extension,
                                std::string *description) {
    return FindAssociatedProgram(command, extension, description);
}
