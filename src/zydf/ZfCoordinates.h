#pragma once

#include "zydf/ZfHid.h"

// The "Coordinates" group: a coordinate-system description in attributes of
// one value each. This library writes version 2 ("Local", "WKT" and the
// units and vertical datum); version 1 groups, without "Version", carry the
// older coded attributes, which are only read.

// 1, 0 when the group could not be made (its failure then in group), or the
// failure of writing "Version".
int zfCreateCoordinateGroup(zf_hid_t location, zf_hid_t *group);
zf_hid_t zfOpenCoordinateGroup(zf_hid_t location, zf_hid_t *group);
// Version 1 and result 0 when "Version" cannot be read.
int zfGetCoordinateVersion(zf_hid_t group, int *version);
int zfGetCoordinateLocal(zf_hid_t group, bool *local);
int zfSetCoordinateLocal(zf_hid_t group, bool local);
int zfSetCoordinateWkt(zf_hid_t group, const char *wkt);
int zfGetCoordinateWktSize(zf_hid_t group, int *length);
// buffer holds the length of zfGetCoordinateWktSize plus 1 bytes.
int zfGetCoordinateWkt(zf_hid_t group, char *buffer);

int zfGetHorizontalDatum(zf_hid_t group, int *value);
int zfGetHorizontalUnits(zf_hid_t group, int *value);
int zfGetVerticalDatum(zf_hid_t group, int *value);
int zfGetVerticalUnits(zf_hid_t group, int *value);
int zfGetLatitudeCode(zf_hid_t group, int *value);
int zfGetUtmZone(zf_hid_t group, int *value);
int zfGetSpcZone(zf_hid_t group, int *value);
int zfGetHpgnArea(zf_hid_t group, int *value);
int zfGetEllipse(zf_hid_t group, int *value);
int zfGetLatitude(zf_hid_t group, double *value);
int zfGetLongitude(zf_hid_t group, double *value);
int zfGetMajorRadius(zf_hid_t group, double *value);
int zfGetMinorRadius(zf_hid_t group, double *value);
int zfSetHorizontalUnits(zf_hid_t group, int value);
int zfSetVerticalDatum(zf_hid_t group, int value);
int zfSetVerticalUnits(zf_hid_t group, int value);
