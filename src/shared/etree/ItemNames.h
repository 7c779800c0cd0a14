#pragma once
// The rules every name the user types follows: nine characters that file
// names and the project's keyword files cannot carry are refused.
#include <string>

namespace ProjectTree {

// Removes every slash, backslash, exclamation mark, asterisk, question mark,
// double quote, less-than, greater-than and vertical bar; answers how many.
int RemoveInvalidNameChars(std::string &a_name);
// Removes those characters; false when nothing but blanks is left, the name
// then replaced by a new GUID text so it is never empty.
bool ValidateName(std::string &a_name);
void WarnInvalidCharsRemoved();
void WarnNameAllInvalid();

} // namespace ProjectTree
