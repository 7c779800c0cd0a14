#include "zydf/ZfCrossSections.h"

#include "zydf/ZfErrors.h"
#include "zydf/ZfProperties.h"
#include "zydf/ZfStorage.h"
#include "zydf/ZftHandle.h"

#include <string>
#include <type_traits>

namespace {

// Where a dataset lies: a subgroup of the container and, for indexed data,
// the subgroup named indexBase followed by the index inside it.
struct ZfXsPlace {
    const char *subgroup;
    const char *indexBase;
    int index;
};

ZftHandle zfXsOpen(hid_t container, const ZfXsPlace &place) {
    std::string path = place.subgroup;
    if (place.indexBase)
        path += std::string("/") + place.indexBase + std::to_string(place.index);
    return ZftGroup(H5Gopen2(container, path.c_str(), H5P_DEFAULT));
}

bool zfXsHas(hid_t group, const char *name) {
    bool exists = false;
    zfPropertyExists(group, name, &exists);
    return exists;
}

template <typename T>
int zfXsReadList(hid_t container, const ZfXsPlace &place, const char *name, int *count, T *values) {
    ZftHandle group = zfXsOpen(container, place);
    if (!group.Valid())
        return static_cast<int>(group.Get());
    if (!zfXsHas(group.Get(), name))
        return 1;
    const int capacity = *count;
    int stored = 0;
    const int status = zfGetPropertyCount(group.Get(), name, &stored);
    if (status < 0)
        return status;
    *count = stored;
    if (!values)
        return 1;
    if (stored > capacity)
        return ZF_ERR_SIZE;
    const int read =
        std::is_same_v<T, int>
            ? zftReadArrayDataset(group.Get(), name, stored, H5T_INTEGER, H5T_NATIVE_INT, values)
            : zftReadArrayDataset(group.Get(), name, stored, H5T_FLOAT, H5T_NATIVE_DOUBLE, values);
    return read < 0 ? read : 1;
}

int zfXsReadOne(hid_t container, const ZfXsPlace &place, const char *name, int *value) {
    ZftHandle group = zfXsOpen(container, place);
    if (!group.Valid())
        return static_cast<int>(group.Get());
    if (!zfXsHas(group.Get(), name))
        return 1;
    const int read = zfReadPropertyInt(group.Get(), name, 1, value);
    return read < 0 ? read : 1;
}

int zfXsReadTexts(hid_t container, const ZfXsPlace &place, const char *name, int *count, int *width,
                  char *texts) {
    ZftHandle group = zfXsOpen(container, place);
    if (!group.Valid())
        return static_cast<int>(group.Get());
    if (!zfXsHas(group.Get(), name))
        return 1;
    const int capacityCount = *count, capacityWidth = *width;
    int storedCount = 0, storedWidth = 0;
    const int status = zfGetPropertyStringSize(group.Get(), name, &storedCount, &storedWidth);
    if (status < 0)
        return status;
    *count = storedCount;
    *width = storedWidth;
    if (!texts)
        return 1;
    if (storedCount > capacityCount || storedWidth > capacityWidth)
        return ZF_ERR_SIZE;
    // The texts come at the stored width; the caller's slots are that wide.
    const int read = zfReadPropertyString(group.Get(), name, storedCount, storedWidth, texts);
    return read < 0 ? read : 1;
}

} // namespace

int zfReadCrossSectionIds(zf_hid_t container, int *count, int *values) {
    return zfXsReadList(container, {"XSECS", nullptr, -1}, "CS ID", count, values);
}

int zfReadCrossSectionStations(zf_hid_t container, int *count, double *values) {
    return zfXsReadList(container, {"XSECS", nullptr, -1}, "Station", count, values);
}

int zfReadCrossSectionTypes(zf_hid_t container, int *count, int *values) {
    return zfXsReadList(container, {"XSECS", nullptr, -1}, "Type", count, values);
}

int zfReadCrossSectionPTypes(zf_hid_t container, int *count, int *values) {
    return zfXsReadList(container, {"XSECS", nullptr, -1}, "pType", count, values);
}

int zfReadCrossSectionGeometryX(zf_hid_t container, int index, int *count, double *values) {
    return zfXsReadList(container, {"CrossSectionGeometry", "CrossSectionGeometry", index},
                        "Geometry X", count, values);
}

int zfReadCrossSectionGeometryY(zf_hid_t container, int index, int *count, double *values) {
    return zfXsReadList(container, {"CrossSectionGeometry", "CrossSectionGeometry", index},
                        "Geometry Y", count, values);
}

int zfReadCrossSectionGeometryD(zf_hid_t container, int index, int *count, double *values) {
    return zfXsReadList(container, {"CrossSectionGeometry", "CrossSectionGeometry", index},
                        "Geometry D", count, values);
}

int zfReadCrossSectionGeometryZ(zf_hid_t container, int index, int *count, double *values) {
    return zfXsReadList(container, {"CrossSectionGeometry", "CrossSectionGeometry", index},
                        "Geometry Z", count, values);
}

int zfReadLinePropFrom(zf_hid_t container, int index, int *count, double *values) {
    return zfXsReadList(container, {"LineProperties", "LineProperties", index}, "Line Prop. From",
                        count, values);
}

int zfReadLinePropTo(zf_hid_t container, int index, int *count, double *values) {
    return zfXsReadList(container, {"LineProperties", "LineProperties", index}, "Line Prop. To",
                        count, values);
}

int zfReadLinePropFValue(zf_hid_t container, int index, int *count, double *values) {
    return zfXsReadList(container, {"LineProperties", "LineProperties", index},
                        "Line Prop. F-Value", count, values);
}

int zfReadLinePropType(zf_hid_t container, int index, int *count, int *values) {
    return zfXsReadList(container, {"LineProperties", "LineProperties", index}, "Line Prop. Type",
                        count, values);
}

int zfReadLinePropIValue(zf_hid_t container, int index, int *count, int *values) {
    return zfXsReadList(container, {"LineProperties", "LineProperties", index},
                        "Line Prop. I-Value", count, values);
}

int zfReadLinePropIds(zf_hid_t container, int *count, int *values) {
    return zfXsReadList(container, {"LineProperties", nullptr, -1}, "Line Prop. ID", count, values);
}

int zfReadLinePropCategories(zf_hid_t container, int *count, int *values) {
    return zfXsReadList(container, {"LineProperties", nullptr, -1}, "Line Prop. Category", count,
                        values);
}

int zfReadLinePropExclusive(zf_hid_t container, int *count, int *values) {
    return zfXsReadList(container, {"LineProperties", nullptr, -1}, "Line Prop. Exclusive", count,
                        values);
}

int zfReadLinePropFDefaults(zf_hid_t container, int *count, double *values) {
    return zfXsReadList(container, {"LineProperties", nullptr, -1}, "Line Prop. F-Default", count,
                        values);
}

int zfReadMaterialEnumIds(zf_hid_t container, int index, int *count, int *values) {
    return zfXsReadList(container, {"LineProperties", "Material Enums", index}, "Line Prop. ID",
                        count, values);
}

int zfReadMaterialEnumValues(zf_hid_t container, int index, int *count, int *values) {
    return zfXsReadList(container, {"LineProperties", "Material Enums", index}, "Line Prop. Enum",
                        count, values);
}

int zfReadPointPropMeasures(zf_hid_t container, int index, int *count, double *values) {
    return zfXsReadList(container, {"PointProperties", "PointProperties", index},
                        "Point Prop. Measure", count, values);
}

int zfReadPointPropTypes(zf_hid_t container, int index, int *count, int *values) {
    return zfXsReadList(container, {"PointProperties", "PointProperties", index},
                        "Point Prop. Type", count, values);
}

int zfReadPointPropIds(zf_hid_t container, int *count, int *values) {
    return zfXsReadList(container, {"PointProperties", nullptr, -1}, "Point Prop. ID", count,
                        values);
}

int zfReadCrossSectionCount(zf_hid_t container, int *value) {
    return zfXsReadOne(container, {"XSECS", nullptr, -1}, "XSECS", value);
}

int zfReadLinePropCount(zf_hid_t container, int *value) {
    return zfXsReadOne(container, {"LineProperties", nullptr, -1}, "Line Prop. Number", value);
}

int zfReadMaterialEnumCount(zf_hid_t container, int index, int *value) {
    return zfXsReadOne(container, {"LineProperties", "Material Enums", index}, "Number of Enums",
                       value);
}

int zfGetCrossSectionNamesSize(zf_hid_t container, int *count, int *width) {
    return zfXsReadTexts(container, {"XSECS", nullptr, -1}, "CS Name", count, width, nullptr);
}

int zfReadCrossSectionNames(zf_hid_t container, int *count, int *width, char *texts) {
    return zfXsReadTexts(container, {"XSECS", nullptr, -1}, "CS Name", count, width, texts);
}

int zfGetCrossSectionReachNamesSize(zf_hid_t container, int *count, int *width) {
    return zfXsReadTexts(container, {"XSECS", nullptr, -1}, "Reach Name", count, width, nullptr);
}

int zfReadCrossSectionReachNames(zf_hid_t container, int *count, int *width, char *texts) {
    return zfXsReadTexts(container, {"XSECS", nullptr, -1}, "Reach Name", count, width, texts);
}

int zfGetCrossSectionTopoIdsSize(zf_hid_t container, int *count, int *width) {
    return zfXsReadTexts(container, {"XSECS", nullptr, -1}, "Topo ID", count, width, nullptr);
}

int zfReadCrossSectionTopoIds(zf_hid_t container, int *count, int *width, char *texts) {
    return zfXsReadTexts(container, {"XSECS", nullptr, -1}, "Topo ID", count, width, texts);
}

int zfGetCrossSectionNotesSize(zf_hid_t container, int *count, int *width) {
    return zfXsReadTexts(container, {"XSECS", nullptr, -1}, "Note", count, width, nullptr);
}

int zfReadCrossSectionNotes(zf_hid_t container, int *count, int *width, char *texts) {
    return zfXsReadTexts(container, {"XSECS", nullptr, -1}, "Note", count, width, texts);
}

int zfGetLinePropNamesSize(zf_hid_t container, int *count, int *width) {
    return zfXsReadTexts(container, {"LineProperties", nullptr, -1}, "Line Prop. Name", count,
                         width, nullptr);
}

int zfReadLinePropNames(zf_hid_t container, int *count, int *width, char *texts) {
    return zfXsReadTexts(container, {"LineProperties", nullptr, -1}, "Line Prop. Name", count,
                         width, texts);
}

int zfGetLinePropDescriptionsSize(zf_hid_t container, int *count, int *width) {
    return zfXsReadTexts(container, {"LineProperties", nullptr, -1}, "Line Prop. Description",
                         count, width, nullptr);
}

int zfReadLinePropDescriptions(zf_hid_t container, int *count, int *width, char *texts) {
    return zfXsReadTexts(container, {"LineProperties", nullptr, -1}, "Line Prop. Description",
                         count, width, texts);
}

int zfGetMaterialEnumNamesSize(zf_hid_t container, int index, int *count, int *width) {
    return zfXsReadTexts(container, {"LineProperties", "Material Enums", index}, "Line Prop. Name",
                         count, width, nullptr);
}

int zfReadMaterialEnumNames(zf_hid_t container, int index, int *count, int *width, char *texts) {
    return zfXsReadTexts(container, {"LineProperties", "Material Enums", index}, "Line Prop. Name",
                         count, width, texts);
}

int zfGetPointPropNamesSize(zf_hid_t container, int *count, int *width) {
    return zfXsReadTexts(container, {"PointProperties", nullptr, -1}, "Point Prop. Name", count,
                         width, nullptr);
}

int zfReadPointPropNames(zf_hid_t container, int *count, int *width, char *texts) {
    return zfXsReadTexts(container, {"PointProperties", nullptr, -1}, "Point Prop. Name", count,
                         width, texts);
}

int zfGetProfileTopoNamesSize(zf_hid_t container, int *count, int *width) {
    return zfXsReadTexts(container, {"Profiles", nullptr, -1}, "Topo Name", count, width, nullptr);
}

int zfReadProfileTopoNames(zf_hid_t container, int *count, int *width, char *texts) {
    return zfXsReadTexts(container, {"Profiles", nullptr, -1}, "Topo Name", count, width, texts);
}

int zfGetProfileTopoDescsSize(zf_hid_t container, int *count, int *width) {
    return zfXsReadTexts(container, {"Profiles", nullptr, -1}, "Topo Desc", count, width, nullptr);
}

int zfReadProfileTopoDescs(zf_hid_t container, int *count, int *width, char *texts) {
    return zfXsReadTexts(container, {"Profiles", nullptr, -1}, "Topo Desc", count, width, texts);
}
int zfReadCrossSectionIntField(zf_hid_t container, const char *name, int *count, int *values) {
    return zfXsReadList(container, {"XSECS", nullptr, -1}, name, count, values);
}

int zfProbePointProperties(zf_hid_t container) {
    ZftHandle group;
    {
        ZftSilence silence;
        group = ZftGroup(H5Gopen2(container, "PointProperties", H5P_DEFAULT));
    }
    return group.Valid() ? 1 : static_cast<int>(group.Get());
}
