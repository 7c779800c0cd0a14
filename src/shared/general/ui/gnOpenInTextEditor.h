#pragma once

#include <string>

// Opens a file in the user's text editor (asking for the file when the path
// is empty, and for the editor when asked to or when none is stored). The
// editor and the ask flag are kept in the profile ("Generals": "DefEd",
// "AskEd"). True when the editor was started; a failed start is reported.
bool gnOpenInTextEditor(const std::string &path);
bool gnOpenFileInEditor(const std::string &path, bool &ask);
