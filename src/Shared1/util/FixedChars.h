#pragma once

#include <cstdio>

// Helpers for fixed-column text records held in character arrays.
namespace zyl {

// Reads the next count characters of file into buffer (at least count + 1
// bytes) and ends them with a zero. At the end of the file the text ends
// early, holding what was there.
void ReadFixedChars(std::FILE *file, int count, char *buffer);

// Turns the Fortran exponent letters 'D' and 'd' into 'E' and 'e' within the
// first count characters, so 1.5D+03 reads as a number.
void FortranExponentToE(char *text, unsigned count);

} // namespace zyl
