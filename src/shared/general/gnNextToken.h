#pragma once

#include "platform/mfc/CString.h"

// The next token of the text at or after position, skipping leading
// delimiters; position moves just behind the delimiter that ends it, or
// becomes -1 once the text is used up (a negative position starts over).
CString gnNextToken(const CString &text, const char *delimiters, int &position);
