#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>

// The projection record exchanged with the projection engine. Its layout is
// fixed (272 bytes) because it is stored and compared as it stands.

// Projection systems the program itself relies on.
constexpr int16_t GM_PRJ_NONE = -1;
constexpr int16_t GM_PRJ_GEO = 0;
constexpr int16_t GM_PRJ_UTM = 1;
constexpr int16_t GM_PRJ_STATE_PLANE = 2;
// Any other system: the attribute GM_ATTR_EPSG_CODE holds its EPSG code.
constexpr int16_t GM_PRJ_EPSG = 9000;
// A system only its WKT describes: the attributes GM_ATTR_WKT_KEY and the
// codes after it hold the content key under which the process keeps the text
// (WktRegistry.h), 16 bits each, so that the tolerant comparison of values
// still tells any two keys apart.
constexpr int16_t GM_PRJ_WKT = 9001;

// Datums.
constexpr int16_t GM_DATUM_NAD83 = 14;
constexpr int16_t GM_DATUM_WGS_84 = 23;
constexpr int16_t GM_DATUM_NAD27 = 113;

// Ground units (see LaUnits.h for the whole table).
constexpr int16_t GM_PRJ_UNIT_UNKNOWN = -1;
constexpr int16_t GM_PRJ_UNIT_US_FEET = 1;
constexpr int16_t GM_PRJ_UNIT_METERS = 2;
constexpr int16_t GM_PRJ_UNIT_ARC_DEGREES = 4;

// Attribute codes.
constexpr int16_t GM_ATTR_ZONE = 31;
constexpr int16_t GM_ATTR_STATE_PLANE = 32;
constexpr int16_t GM_ATTR_EPSG_CODE = 100;
constexpr int16_t GM_ATTR_WKT_KEY = 200;
constexpr int GM_WKT_KEY_PARTS = 4;

constexpr int GM_MAX_PROJ_ATTR = 16;

struct GmProjAttrValue {
    int16_t mAttr = 0;
    double mValue = 0;
};

struct GmProjection {
    int16_t mProjSys = GM_PRJ_NONE;
    int16_t mDatum = -1;
    int16_t mUnit = GM_PRJ_UNIT_UNKNOWN;
    uint32_t mNumAttrs = 0;
    GmProjAttrValue mAttrList[GM_MAX_PROJ_ATTR] = {};
};

static_assert(sizeof(GmProjAttrValue) == 16);
static_assert(offsetof(GmProjection, mNumAttrs) == 8);
static_assert(offsetof(GmProjection, mAttrList) == 16);
static_assert(sizeof(GmProjection) == 272);

// A record of the system, datum and unit with the attributes in order (the
// first GM_MAX_PROJ_ATTR of them).
GmProjection GmMakeProjection(int16_t a_projSys, int16_t a_datum, int16_t a_unit,
                              std::initializer_list<GmProjAttrValue> a_attrs = {});

// The value of the first used attribute with the code, or the fallback.
double GmAttrValue(const GmProjection &a_proj, int16_t a_attr, double a_fallback);

// A geographic WGS 84 record in arc degrees.
GmProjection LaGeographicWgs84Record();
// A record that names no system.
GmProjection LaEmptyRecord();
