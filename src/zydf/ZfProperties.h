#pragma once

#include "zydf/ZfHid.h"

// Named property arrays (rank-1 datasets of numbers or texts) inside a group,
// usually a "PROPERTIES" group.

inline constexpr int ZF_PROPTYPE_INT = 1;
inline constexpr int ZF_PROPTYPE_FLOAT = 2;
inline constexpr int ZF_PROPTYPE_DOUBLE = 3;
inline constexpr int ZF_PROPTYPE_STRING = 4;
inline constexpr int ZF_PROPTYPE_UNSIGNED = 5;
inline constexpr int ZF_PROPTYPE_OTHER = 11;

// Opens "PROPERTIES" below location, or creates it typed "PROPERTIES".
zf_hid_t zfOpenPropertyGroup(zf_hid_t location, zf_hid_t *group);
// The same for a property group at another path.
zf_hid_t zftOpenOrCreatePropertyGroup(zf_hid_t location, const char *path, zf_hid_t *group);

// Numeric properties are laid out by their count n and compression level:
// deflated in chunks of n / 100 (at least 10, at most 1000 and n) when the
// level is above 0 and n is at least 50, else contiguous without a filter.
int zfWritePropertyInt(zf_hid_t location, const char *name, int n, const int *values,
                       int compression);
int zfWritePropertyFloat(zf_hid_t location, const char *name, int n, const float *values,
                         int compression);
int zfWritePropertyDouble(zf_hid_t location, const char *name, int n, const double *values,
                          int compression);
// The n texts lie at a stride of longest + 1 bytes.
int zfWritePropertyString(zf_hid_t location, const char *name, int n, int longest,
                          const char *texts);

int zfPropertyExists(zf_hid_t location, const char *name, bool *exists);
int zfGetPropertyCount(zf_hid_t location, const char *name, int *n);
int zfGetPropertyStringSize(zf_hid_t location, const char *name, int *n, int *width);
int zfGetPropertyType(zf_hid_t location, const char *name, int *code);
int zfReadPropertyInt(zf_hid_t location, const char *name, int n, int *values);
int zfReadPropertyFloat(zf_hid_t location, const char *name, int n, float *values);
int zfReadPropertyDouble(zf_hid_t location, const char *name, int n, double *values);
// Reads n texts at a stride of the stored width, which must not exceed width.
int zfReadPropertyString(zf_hid_t location, const char *name, int n, int width, char *texts);
