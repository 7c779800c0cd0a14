#include "zydf/ZfCoordinates.h"

#include "zydf/ZfGroups.h"
#include "zydf/ZfStorage.h"
#include "zydf/ZftHandle.h"

#include <cstring>
#include <string>
#include <vector>

int zfCreateCoordinateGroup(zf_hid_t location, zf_hid_t *group) {
    *group = zfCreateTypedGroup(location, "Coordinates", "Coordinates");
    if (*group < 0)
        return 0;
    const int version = 2;
    const int status = zftWriteIntAttribute(*group, "Version", 1, &version);
    return status < 0 ? status : 1;
}

zf_hid_t zfOpenCoordinateGroup(zf_hid_t location, zf_hid_t *group) {
    *group = H5Gopen2(location, "Coordinates", H5P_DEFAULT);
    return *group;
}

int zfGetCoordinateVersion(zf_hid_t group, int *version) {
    bool exists = false;
    zftAttributeExists(group, "Version", &exists);
    if (!exists || zftReadIntAttribute(group, "Version", 1, version) < 0) {
        *version = 1;
        return 0;
    }
    return 1;
}

int zfGetCoordinateLocal(zf_hid_t group, bool *local) {
    int value = 0;
    const int status = zftReadIntAttribute(group, "Local", 1, &value);
    *local = status >= 0 && value == 1;
    return status;
}

int zfSetCoordinateLocal(zf_hid_t group, bool local) {
    const int value = local ? 1 : 0;
    return zftWriteIntAttribute(group, "Local", 1, &value);
}

int zfSetCoordinateWkt(zf_hid_t group, const char *wkt) {
    return zftWriteStringAttribute(group, "WKT", wkt);
}

int zfGetCoordinateWktSize(zf_hid_t group, int *length) {
    std::vector<std::string> texts;
    const int status = zftReadStringAttribute(group, "WKT", 1, texts);
    if (status >= 0)
        *length = static_cast<int>(texts.front().size());
    return status;
}

int zfGetCoordinateWkt(zf_hid_t group, char *buffer) {
    std::vector<std::string> texts;
    const int status = zftReadStringAttribute(group, "WKT", 1, texts);
    if (status >= 0)
        std::memcpy(buffer, texts.front().c_str(), texts.front().size() + 1);
    return status;
}

int zfGetHorizontalDatum(zf_hid_t group, int *value) {
    return zftReadIntAttribute(group, "HorizontalDatum", 1, value);
}
int zfGetHorizontalUnits(zf_hid_t group, int *value) {
    return zftReadIntAttribute(group, "HorizontalUnits", 1, value);
}
int zfGetVerticalDatum(zf_hid_t group, int *value) {
    return zftReadIntAttribute(group, "VerticalDatum", 1, value);
}
int zfGetVerticalUnits(zf_hid_t group, int *value) {
    return zftReadIntAttribute(group, "VerticalUnits", 1, value);
}
int zfGetLatitudeCode(zf_hid_t group, int *value) {
    return zftReadIntAttribute(group, "Latitude", 1, value);
}
int zfGetUtmZone(zf_hid_t group, int *value) {
    return zftReadIntAttribute(group, "UtmZone", 1, value);
}
int zfGetSpcZone(zf_hid_t group, int *value) {
    return zftReadIntAttribute(group, "SpcZone", 1, value);
}
int zfGetHpgnArea(zf_hid_t group, int *value) {
    return zftReadIntAttribute(group, "HpgnArea", 1, value);
}
int zfGetEllipse(zf_hid_t group, int *value) {
    return zftReadIntAttribute(group, "Ellipse", 1, value);
}
int zfGetLatitude(zf_hid_t group, double *value) {
    return zftReadDoubleAttribute(group, "Latitude", 1, value);
}
int zfGetLongitude(zf_hid_t group, double *value) {
    return zftReadDoubleAttribute(group, "Longitude", 1, value);
}
int zfGetMajorRadius(zf_hid_t group, double *value) {
    return zftReadDoubleAttribute(group, "MajorR", 1, value);
}
int zfGetMinorRadius(zf_hid_t group, double *value) {
    return zftReadDoubleAttribute(group, "MinorR", 1, value);
}
int zfSetHorizontalUnits(zf_hid_t group, int value) {
    return zftWriteIntAttribute(group, "HorizontalUnits", 1, &value);
}
int zfSetVerticalDatum(zf_hid_t group, int value) {
    return zftWriteIntAttribute(group, "VerticalDatum", 1, &value);
}
int zfSetVerticalUnits(zf_hid_t group, int value) {
    return zftWriteIntAttribute(group, "VerticalUnits", 1, &value);
}
