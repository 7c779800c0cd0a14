#pragma once

#include "zydf/ZfHid.h"

// Scalar and vector dataset groups with their time steps. Scalar groups
// ("DATASET SCALAR") are written one step at a time; vector groups
// ("DATASET VECTOR") are only read. Steps are numbered from 1.

// Creates the group at path, replacing one that is there: the group or a
// negative result, also stored in group.
zf_hid_t zfCreateScalarDatasetGroup(zf_hid_t location, const char *path, const char *valueUnits,
                                    const char *timeUnits, int compression, zf_hid_t *group);
int zfWriteReftime(zf_hid_t group, double time);
// Appends one step of n float values with their minimum and maximum. A value
// count other than the group's is refused (ZF_ERR_DATASET) before anything
// is written.
int zfWriteScalarTimestep(zf_hid_t group, double time, int n, const float *values, float minimum,
                          float maximum);
// Appends the m activity flags of the step just written.
int zfWriteActivityTimestep(zf_hid_t group, int m, const unsigned char *flags);
// dataType 0 for float values, 1 for double; the step's index (from 1) goes
// to step.
int zftPrepareScalarTimestep(zf_hid_t group, double time, int n, int dataType, double minimum,
                             double maximum, long long *step);
int zftPrepareActivityTimestep(zf_hid_t group, int m, long long *step);

// The group, or the negative result, goes to group.
void zfCreateMultiDatasetsGroup(zf_hid_t location, const char *path, const char *identifier,
                                zf_hid_t *group);
// buffer holds 37 bytes.
int zfReadMultiDatasetsGuid(zf_hid_t group, char *buffer);

int zfGetScalarDatasetGroupPathsSize(zf_hid_t object, int *count, int *longest);
int zfGetScalarDatasetGroupPaths(zf_hid_t object, int count, int width, char *buffer);
int zfGetVectorDatasetGroupPathsSize(zf_hid_t object, int *count, int *longest);
int zfGetVectorDatasetGroupPaths(zf_hid_t object, int count, int width, char *buffer);

int zfGetTimestepCount(zf_hid_t group, int *count);
int zfGetValueCount(zf_hid_t group, int *count);
int zfGetActiveValueCount(zf_hid_t group, int *count);
int zfGetVectorComponentCount(zf_hid_t group, int *count);
int zfReadTimes(zf_hid_t group, int count, double *times);
int zfReadMins(zf_hid_t group, int count, float *minima);
int zfReadMaxs(zf_hid_t group, int count, float *maxima);
int zfReadMinsFloat(zf_hid_t group, int count, float *minima);
int zfReadMaxsFloat(zf_hid_t group, int count, float *maxima);
int zfReadActivityTimestep(zf_hid_t group, int step, int count, unsigned char *flags);
int zfReadScalarValuesTimestep(zf_hid_t group, int step, int count, float *values);
int zfReadVectorValuesTimestep(zf_hid_t group, int step, int count, int components, float *values);
// Items first to first + count - 1 (from 1) of a step, as doubles when
// doubles is given, else as floats. In the sparse layout ("Indices") items
// that no slot names keep what the caller put there.
int zftReadScalarValuesPortion(zf_hid_t group, int step, int first, int count, double *doubles,
                               float *floats);
int zftReadVectorValuesPortion(zf_hid_t group, int step, int first, int count, int components,
                               double *doubles, float *floats);
