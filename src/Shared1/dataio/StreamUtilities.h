#pragma once

#include <cstdint>
#include <cstdio>

// 64-bit positions on C streams, and small helpers of the file importers.

// Seeks as fseek does (SEEK_SET, SEEK_CUR, SEEK_END); true on success.
bool daFileSeek(FILE *f, std::int64_t offset, int origin);
// The position, or -1.
std::int64_t daFileTell(FILE *f);
// The stream's size; its position is left where it was. 0 when it can't be measured.
std::int64_t daFileSize(FILE *f);
// The position; when it is not 0, *fraction becomes position / size.
std::int64_t daFileProgress(FILE *f, std::int64_t size, double *fraction);
// Reads one IEEE 754 real (8 bytes, or 4 widened to double), reversing its
// bytes first when asked; the count of values read (0 on a short read,
// leaving *value alone).
int daReadBinaryReal(FILE *f, bool swapBytes, bool eightBytes, double *value);
// -1 when the file can't be opened, 1 when one of its first 50 bytes is 0, else 0.
int daIsBinaryFile(const char *path);
