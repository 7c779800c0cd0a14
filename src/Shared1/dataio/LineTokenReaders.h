#pragma once

#include "platform/mfc/CString.h"
#include "platform/mfc/WinTypes.h"

#include <string>

// Readers that take the next token off the front of a line. White space and
// quote characters come from ETextParse. They report failure by result, and
// throw the text-input exceptions (ioexception.h) only while
// daThrowExceptions is exactly 1.
//
// After a successful call the line starts with its next token. On failure:
// "no text found" leaves the line empty, "no close quote" leaves it without
// its leading white space and opening quote, "text not a number" leaves it as
// it was. The std::string forms leave their line unchanged when they throw.

extern int daThrowExceptions;

// The next token, without its quotes.
BOOL daReadNameFromLine(CString &line, CString &name);
bool daTryReadNameFromLine(CString &line, CString &name);
// As above; the name is written only on success.
bool daReadStringFromLine(CString &line, std::string &name);
bool daReadNameFromLine(std::string &line, std::string &name);

// The next token as a number (the longest decimal prefix of the token; the
// rest of the token is consumed with it). "NaN" in any letter case reads 0.0.
BOOL daReadDoubleFromLine(CString &line, double &value);
BOOL daReadRealFromLine(CString &line, double &value);
bool daReadDoubleFromLine(std::string &line, double &value);

// The number truncated toward zero; values beyond the int range saturate.
// The output is written only on success.
BOOL daReadIntFromLine(CString &line, int &value);
bool daReadIntFromLine(std::string &line, int &value);
// True when the truncated number is not 0; written only on success.
BOOL daReadBoolFromLine(CString &line, bool &value);
bool daReadBoolFromLine(std::string &line, bool &value);
