#pragma once

#include "zydf/ZfHid.h"

#include <functional>

// The model data file pieces the display-option records share.

// Runs `read` on the group `name` under the parent and closes the group,
// also when `read` throws; false, reading nothing, when there is no group.
bool dpReadOptionsGroup(zf_hid_t parent, const char *name,
                        const std::function<void(zf_hid_t)> &read);
// A one-value integer property.
void dpWriteOptionInt(zf_hid_t group, const char *key, int value, int compression);
// Leaves the value when the property is missing; true when it was read.
bool dpReadOptionInt(zf_hid_t group, const char *key, int &value);
// A flag read from a one-value integer property: non-zero is true.
void dpReadOptionFlag(zf_hid_t group, const char *key, bool &flag);
// A one-value double property; reading leaves the value when it is missing.
void dpWriteOptionDouble(zf_hid_t group, const char *key, double value, int compression);
void dpReadOptionDouble(zf_hid_t group, const char *key, double &value);
