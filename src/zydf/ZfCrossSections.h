#pragma once

#include "zydf/ZfHid.h"

// The cross-section database that other programs of the family write into a
// container group; it is only read. Each reader opens its subgroup (for
// per-section and per-definition data the indexed one, such as
// "CrossSectionGeometry" followed by the index) and reads its dataset when it
// is there: a missing dataset leaves the outputs alone and is no failure.
//
// Lists: with values null, count receives the number of entries; with values,
// count first holds the capacity of values, and a list longer than that is
// refused (ZF_ERR_SIZE, count then the list's length). Texts likewise: count
// and width receive the number of texts and their stored width; with a
// buffer, they first hold its capacity (count texts of width bytes). A failed
// read is a failure, never a partial success. Results are positive on
// success, else the failure.

int zfReadCrossSectionIds(zf_hid_t container, int *count, int *values);
int zfReadCrossSectionStations(zf_hid_t container, int *count, double *values);
int zfReadCrossSectionTypes(zf_hid_t container, int *count, int *values);
int zfReadCrossSectionPTypes(zf_hid_t container, int *count, int *values);
int zfReadCrossSectionGeometryX(zf_hid_t container, int index, int *count, double *values);
int zfReadCrossSectionGeometryY(zf_hid_t container, int index, int *count, double *values);
int zfReadCrossSectionGeometryD(zf_hid_t container, int index, int *count, double *values);
int zfReadCrossSectionGeometryZ(zf_hid_t container, int index, int *count, double *values);
int zfReadLinePropFrom(zf_hid_t container, int index, int *count, double *values);
int zfReadLinePropTo(zf_hid_t container, int index, int *count, double *values);
int zfReadLinePropFValue(zf_hid_t container, int index, int *count, double *values);
int zfReadLinePropType(zf_hid_t container, int index, int *count, int *values);
int zfReadLinePropIValue(zf_hid_t container, int index, int *count, int *values);
int zfReadLinePropIds(zf_hid_t container, int *count, int *values);
int zfReadLinePropCategories(zf_hid_t container, int *count, int *values);
int zfReadLinePropExclusive(zf_hid_t container, int *count, int *values);
int zfReadLinePropFDefaults(zf_hid_t container, int *count, double *values);
int zfReadMaterialEnumIds(zf_hid_t container, int index, int *count, int *values);
int zfReadMaterialEnumValues(zf_hid_t container, int index, int *count, int *values);
int zfReadPointPropMeasures(zf_hid_t container, int index, int *count, double *values);
int zfReadPointPropTypes(zf_hid_t container, int index, int *count, int *values);
int zfReadPointPropIds(zf_hid_t container, int *count, int *values);
int zfReadCrossSectionCount(zf_hid_t container, int *value);
int zfReadLinePropCount(zf_hid_t container, int *value);
int zfReadMaterialEnumCount(zf_hid_t container, int index, int *value);
int zfGetCrossSectionNamesSize(zf_hid_t container, int *count, int *width);
int zfReadCrossSectionNames(zf_hid_t container, int *count, int *width, char *texts);
int zfGetCrossSectionReachNamesSize(zf_hid_t container, int *count, int *width);
int zfReadCrossSectionReachNames(zf_hid_t container, int *count, int *width, char *texts);
int zfGetCrossSectionTopoIdsSize(zf_hid_t container, int *count, int *width);
int zfReadCrossSectionTopoIds(zf_hid_t container, int *count, int *width, char *texts);
int zfGetCrossSectionNotesSize(zf_hid_t container, int *count, int *width);
int zfReadCrossSectionNotes(zf_hid_t container, int *count, int *width, char *texts);
int zfGetLinePropNamesSize(zf_hid_t container, int *count, int *width);
int zfReadLinePropNames(zf_hid_t container, int *count, int *width, char *texts);
int zfGetLinePropDescriptionsSize(zf_hid_t container, int *count, int *width);
int zfReadLinePropDescriptions(zf_hid_t container, int *count, int *width, char *texts);
int zfGetMaterialEnumNamesSize(zf_hid_t container, int index, int *count, int *width);
int zfReadMaterialEnumNames(zf_hid_t container, int index, int *count, int *width, char *texts);
int zfGetPointPropNamesSize(zf_hid_t container, int *count, int *width);
int zfReadPointPropNames(zf_hid_t container, int *count, int *width, char *texts);
int zfGetProfileTopoNamesSize(zf_hid_t container, int *count, int *width);
int zfReadProfileTopoNames(zf_hid_t container, int *count, int *width, char *texts);
int zfGetProfileTopoDescsSize(zf_hid_t container, int *count, int *width);
int zfReadProfileTopoDescs(zf_hid_t container, int *count, int *width, char *texts);
// A further int list with one entry per cross section, by its dataset name in
// "XSECS".
int zfReadCrossSectionIntField(zf_hid_t container, const char *name, int *count, int *values);
// Positive when the container has "PointProperties".
int zfProbePointProperties(zf_hid_t container);
