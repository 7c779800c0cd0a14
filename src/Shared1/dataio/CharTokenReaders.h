#pragma once

#include "platform/mfc/CString.h"
#include "platform/mfc/WinTypes.h"

#include <cstddef>

// Token readers on a writable, null-terminated line buffer, and readers of
// fixed-width fields. Separators are blank, comma, tab, carriage return and
// line feed (daReadWordFromChars: without carriage return); only the name
// readers treat a leading double quote as the start of a quoted token. A
// successful token read removes from the line everything up to the next
// token; a failure leaves the line as it was. Nothing throws.
//
// Text outputs are bounded by the capacity of the caller's buffer (given,
// or taken from the array): a token that does not fit is a read failure.

// The next token, without its quotes; the quote characters are blanked.
BOOL daReadNameFromChars(char *line, char *name, std::size_t capacity);
// As above, but the separators after the token stay in the line.
BOOL daReadNameFromCharsKeepSep(char *line, char *name, std::size_t capacity);
// The name is left alone on failure.
BOOL daReadCStringFromChars(char *line, CString &name);
// Failing numbers give 0; a token that is no number (but not an empty line)
// adds "NaN found" or "Unrecognized text found" to the error stack.
BOOL daReadDoubleFromChars(char *line, double *value);
BOOL daReadIntFromChars(char *line, int *value);
BOOL daReadLongFromChars(char *line, long *value); // the value of a 32-bit long
BOOL daReadByteFromChars(char *line, char *value); // the low-order byte of the integer
// The word, up to a blank, comma, tab or line feed; left alone on failure.
BOOL daReadWordFromChars(char *line, char *word, std::size_t capacity);

template <std::size_t N> BOOL daReadNameFromChars(char *line, char (&name)[N]) {
    return daReadNameFromChars(line, name, N);
}
template <std::size_t N> BOOL daReadNameFromCharsKeepSep(char *line, char (&name)[N]) {
    return daReadNameFromCharsKeepSep(line, name, N);
}
template <std::size_t N> BOOL daReadWordFromChars(char *line, char (&word)[N]) {
    return daReadWordFromChars(line, word, N);
}

// Fixed-width fields: zero-based columns start to end, both included; the
// field ends early at the end of the line. Each first sets its output to
// its empty value and fails when the line is shorter than `start`.
// A number read with "%lf"; "NaN" in any case gives 0.0.
BOOL daReadFixedWidthDouble(const char *line, int start, int end, double *value);
// The field without leading and trailing separators; 0 and the empty text
// when nothing else is left, or when it does not fit the buffer.
BOOL daReadFixedWidthString(const char *line, int start, int end, char *text, std::size_t capacity);
template <std::size_t N>
BOOL daReadFixedWidthString(const char *line, int start, int end, char (&text)[N]) {
    return daReadFixedWidthString(line, start, end, text, N);
}
// 0 only for an empty or blank field; otherwise 1, with 0 when the field
// does not begin with a number.
BOOL daReadFixedWidthInt(const char *line, int start, int end, int *value);
BOOL daReadFixedWidthByte(const char *line, int start, int end, char *value);

// Removes count characters from pos on (the rest moves forward); -1 and no
// change when pos is at or past the end of the text, else 0.
int daiRemoveChars(char *text, unsigned pos, unsigned count);
