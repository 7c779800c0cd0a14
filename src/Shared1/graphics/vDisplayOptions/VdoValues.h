#pragma once

#include <iosfwd>
#include <string>

// A free text (an axis title) stored between single quotes inside a line of
// other display-option values. A quote inside the text is written doubled.
std::string VdoQuoted(std::string a_text);
// Skips to the next single quote and reads the text up to the closing one,
// undoing doubled quotes; the stream's states are left as the reads set them.
std::string VdoReadQuoted(std::istream &a_stream);
