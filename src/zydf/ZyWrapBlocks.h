#pragma once

#include "zydf/ZfHid.h"

#include <vector>

// Flag lists, byte arrays and extendable blocks that the wrapper lays down
// itself. Flags are stored either one int each (the Boolean form, storage
// code 2) or packed eight to a byte with their count in the attribute
// "Num bools" (storage code 1). Writers throw zyl::ZYFileError; readers
// return -1 on failure.

int zwWritePropertyBoolean(zf_hid_t group, const char *name, int count, const unsigned char *flags,
                           int compression);
int zwReadPropertyBoolean(zf_hid_t group, const char *name, int count, unsigned char *flags);
int zwReadPropertyBoolean(zf_hid_t group, const char *name, std::vector<char> &flags);
// Packed form; an existing packed set of that name is overwritten and cut to
// the new length. 1 and nothing written for no flags.
int zwWritePropertyBoolVector(zf_hid_t group, const char *name, const std::vector<bool> &flags,
                              int compression);
int zwWritePropertyBoolArray(zf_hid_t group, const char *name, const std::vector<char> &flags,
                             int compression);
int zwReadPropertyBool(zf_hid_t group, const char *name, std::vector<bool> &flags);
// The first flag; throws when they cannot be read.
int zwReadPropertyBoolSingle(zf_hid_t group, const char *name, bool &flag);
int zwReadPropertyBoolArray(zf_hid_t group, const char *name, std::vector<char> &flags);
// 1 packed, 2 Boolean, 0 neither, -1 when there is no such dataset.
int zwiBoolStorageType(zf_hid_t group, const char *name);

// An existing byte array of that name is overwritten and cut to n bytes.
int zwWritePropertyByteArray(zf_hid_t group, const char *name, int n, const unsigned char *bytes,
                             int compression);
int zwReadPropertyByteVector(zf_hid_t group, const char *name, std::vector<unsigned char> &bytes);
int zwiReadByteRange(zf_hid_t group, const char *name, zf_hsize_t start, zf_hsize_t count,
                     unsigned char *bytes);
// Writes count bytes from start into a rank-1 byte dataset, growing it within
// its maximum; ZF_ERR_DATASET on failure. Never throws.
int zwiWriteHyperslab(zf_hid_t group, const char *name, zf_hsize_t start, zf_hsize_t count,
                      const unsigned char *bytes);
// A chunked dataset of extent 1 in each dimension, growing up to maximum
// (unlimited without one); chunk sizes above their maximum are lowered in
// place. The identifier of the new dataset, already closed, or a negative
// status.
zf_hid_t zwiCreateExtendableDataset(zf_hid_t group, const char *name, zf_hid_t type, int *chunk,
                                    int rank, const zf_hsize_t *maximum, int deflate,
                                    bool zeroFill);
// Writes a block of a rank-3 float-class dataset, growing it to hold it.
// Never throws.
int zwWriteDoubleBlock3D(zf_hid_t group, const char *name, int start0, int count0, int start1,
                         int count1, int start2, int count2, const double *values);
