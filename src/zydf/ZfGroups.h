#pragma once

#include "zydf/ZfHid.h"

// Groups of the model data file, typed by their text attribute "Grouptype",
// and the search for groups of a type below an object.

// Opens or creates the group at path below location (components created on
// the way carry no type) and makes sure it carries type: the group, or a
// negative result when an existing group has another type or none.
zf_hid_t zfCreateTypedGroup(zf_hid_t location, const char *path, const char *type);
zf_hid_t zfCreateGenericGroup(zf_hid_t location, const char *path, zf_hid_t *group);
zf_hid_t zfOpenGroup(zf_hid_t location, const char *path, zf_hid_t *group);
int zfCloseGroup(zf_hid_t group);
bool zftIsGroupOfType(zf_hid_t object, const char *type);

// A walk for groups of a type. Typed groups are not searched further unless
// descend is set, except "Generic" containers.
struct ZfpWalkRecord {
    const char *type = "";
    bool countMode = true;
    bool descend = false;
    // Count mode: the number found; collect mode: the number of slots.
    int count = 0;
    // Count mode: the longest path with its terminator; collect mode: the
    // slot width.
    int width = 0;
    int collected = 0;
    char *slots = nullptr;
};
// 0, or a negative result; ZF_ERR_INCONSISTENT when a path does not fit the
// slots in collect mode.
int zfpRecurseCountGroups(zf_hid_t object, ZfpWalkRecord &walk);

// Result 1. With descend, groups of the type are searched too.
int zftCountGroupsOfType(zf_hid_t object, const char *type, int *count, int *longest,
                         bool descend = false);
// Writes the paths, relative to object, into count slots of width bytes
// (zeroed first). 1, or ZF_ERR_INCONSISTENT when they do not fit.
int zftGetGroupPathsOfType(zf_hid_t object, const char *type, int count, int width, char *slots,
                           bool descend = false);

// Length of the object's HDF5 path without terminator ("/" has 1).
int zfGetObjectPathLength(zf_hid_t object, int *length);
// The path without its leading "/" into length bytes; 0, or -1 when length is
// below 2.
int zfGetObjectPath(zf_hid_t object, int length, char *buffer);
