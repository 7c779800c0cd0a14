#pragma once

#include "zydf/ZfHid.h"

#include <vector>

// Helpers of the dataset groups' time steps. A group's optional "NumTimes"
// counts its valid steps: its datasets may be longer, and only the first
// "NumTimes" entries of their first dimension count.

// Sparse value layouts are read in blocks of at most this many entries.
int zftGetIndexBlockSize();

// Rank and extents of a dataset of group, the first extent bounded by
// "NumTimes" (less one with decrement). 0, or the open failure.
int zftGetSimpleDataspaceInfoFromName(zf_hid_t group, const char *name, bool decrement, int *rank,
                                      std::vector<zf_hsize_t> &extents,
                                      std::vector<zf_hsize_t> &maximum);
// The value, or -1 when it cannot be read; result 1.
int zftReadNumTimes(zf_hid_t group, int *value);
int zftIncrementNumTimes(zf_hid_t group);

// Reads the first n entries; n must be the bounded extent.
int zftReadDset1DDouble(zf_hid_t group, const char *name, int n, double *values);
int zftReadDset1DFloat(zf_hid_t group, const char *name, int n, float *values);
// Read a block of a rank-2 dataset, packed.
int zftReadDset2DFloatPortion(zf_hid_t group, const char *name, zf_hsize_t firstRow,
                              zf_hsize_t rows, zf_hsize_t firstColumn, zf_hsize_t columns,
                              float *values);
// Prints a line on standard output at each failure.
int zftReadDset2DDoublePortion(zf_hid_t group, const char *name, zf_hsize_t firstRow,
                               zf_hsize_t rows, zf_hsize_t firstColumn, zf_hsize_t columns,
                               double *values);
int zftReadDset2DIntPortion(zf_hid_t group, const char *name, zf_hsize_t firstRow, zf_hsize_t rows,
                            zf_hsize_t firstColumn, zf_hsize_t columns, int *values);
int zftReadDset2DUCharPortion(zf_hid_t group, const char *name, zf_hsize_t firstRow,
                              zf_hsize_t rows, zf_hsize_t firstColumn, zf_hsize_t columns,
                              unsigned char *values);
int zftReadDset3DDoublePortion(zf_hid_t group, const char *name, zf_hsize_t start0,
                               zf_hsize_t count0, zf_hsize_t start1, zf_hsize_t count1,
                               zf_hsize_t start2, zf_hsize_t count2, double *values);
int zftReadDset3DFloatPortion(zf_hid_t group, const char *name, zf_hsize_t start0,
                              zf_hsize_t count0, zf_hsize_t start1, zf_hsize_t count1,
                              zf_hsize_t start2, zf_hsize_t count2, float *values);
// Writes k values after the valid entries, growing the dataset as needed.
int zftAppendDset1DDouble(zf_hid_t group, const char *name, int k, const double *values);
int zftAppendDset1DFloat(zf_hid_t group, const char *name, int k, const float *values);
// Grows a rank-2 dataset to k rows past the valid ones; width and the class of
// type must be the dataset's. Nothing is written.
int zftExtendDset2DRows(zf_hid_t group, const char *name, int k, zf_hsize_t width, zf_hid_t type);
