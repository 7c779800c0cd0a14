#pragma once

#include "platform/mfc/CString.h"
#include "platform/mfc/WinTypes.h"

#include <string>

// A GUID as text: 36 lower-case hexadecimal digits in groups of 8, 4, 4, 4
// and 12 joined by "-", without braces.

// The status, when asked for, is 0 on success; on failure the text is empty.
std::string gnGuidToText(const GUID &guid, int *status = nullptr);
// False on failure, the text then empty.
bool gnTryGuidToText(std::string &text, const GUID &guid);
// False on failure, the text then left as it was.
bool gnTryGuidToString(CString &text, const GUID &guid);
// Empty on failure.
CString gnGuidToString(const GUID &guid);
