#include "source/display/dpOptionsFileValues.h"

#include "zydf/ZfGroups.h"
#include "zydf/ZyWrapGroups.h"
#include "zydf/ZyWrapProperties.h"

bool dpReadOptionsGroup(zf_hid_t parent, const char *name,
                        const std::function<void(zf_hid_t)> &read) {
    zf_hid_t group = 0;
    if (zfOpenGroup(parent, name, &group) < 0)
        return false;
    try {
        read(group);
    } catch (...) {
        zwCloseGroup(group);
        throw;
    }
    zwCloseGroup(group);
    return true;
}

void dpWriteOptionInt(zf_hid_t group, const char *key, int value, int compression) {
    zwWritePropertyInt(group, key, 1, &value, compression);
}

namespace {

bool dpOptionPropertyExists(zf_hid_t group, const char *key) {
    bool exists = false;
    zwPropertyExists(group, key, &exists);
    return exists;
}

} // namespace

bool dpReadOptionInt(zf_hid_t group, const char *key, int &value) {
    const bool exists = dpOptionPropertyExists(group, key);
    if (exists)
        zwReadPropertyInt(group, key, 1, value);
    return exists;
}

void dpReadOptionFlag(zf_hid_t group, const char *key, bool &flag) {
    int value = flag ? 1 : 0;
    dpReadOptionInt(group, key, value);
    flag = value != 0;
}

void dpWriteOptionDouble(zf_hid_t group, const char *key, double value, int compression) {
    zwWritePropertyDouble(group, key, 1, &value, compression);
}

void dpReadOptionDouble(zf_hid_t group, const char *key, double &value) {
    if (dpOptionPropertyExists(group, key))
        zwReadPropertyDouble(group, key, 1, &value);
}
