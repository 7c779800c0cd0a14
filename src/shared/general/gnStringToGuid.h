#pragma once

#include "platform/mfc/WinTypes.h"

#include <string>

// GUID text to GUID: 36 characters of hexadecimal digits (any case) in
// groups of 8, 4, 4, 4 and 12 joined by "-", after any number of "{"; what
// follows the 36 characters is ignored. True, with the GUID stored, when the
// text holds one; the GUID is left alone otherwise.
bool gnStringToGuid(const char *text, GUID &guid);
bool gnStringToGuidStd(const std::string &text, GUID &guid);
// The same without the result; a zero GUID for text that holds none.
GUID gnGuidFromString(const char *text);
GUID gnGuidFromStringStd(const std::string &text);
