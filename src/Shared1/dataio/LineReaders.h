#pragma once

#include "platform/mfc/CString.h"

#include <cstdio>
#include <string>

// Line readers on a C stream. A line ends at a line feed, at a carriage
// return (which also takes every line feed and zero byte directly after it,
// so CR, LF, CR LF and CR LF LF each end one line), or at the end of the
// file. A last line that is only the character 26 (Ctrl-Z) counts as no line.
// Each returns false, leaving its output alone, when the stream is already at
// its end.

// Reads a line into a malloc'ed buffer of *size bytes, growing it (and
// *size) as needed; zero bytes are kept. A null buffer or a size below 2 is
// allocated afresh. When memory runs out the text read so far is
// terminated in the buffer, errno is ENOMEM and the result is false.
bool daReadLineAlloc(char **buffer, FILE *f, int *size);

// Reads a line without its line end; zero bytes are dropped.
bool daReadLine(CString &line, FILE *f);
bool daReadLine(std::string &line, FILE *f);

// Reads at most max - 1 characters into a buffer of max bytes (zero bytes
// dropped); the rest of a longer line is the next call's line. False
// without reading when max is below 2.
bool daReadLineMax(char *buffer, FILE *f, int max);
