#include "zydf/ZfGroups.h"

#include "zydf/ZfErrors.h"
#include "zydf/ZfStorage.h"
#include "zydf/ZftHandle.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

hid_t zfCreateChildGroup(hid_t parent, const char *name) {
    ZftHandle plist = ZftPlist(H5Pcreate(H5P_GROUP_CREATE));
    if (plist.Valid())
        H5Pset_local_heap_size_hint(plist.Get(), 1);
    return H5Gcreate2(parent, name, H5P_DEFAULT, plist.Get(), H5P_DEFAULT);
}

// The "Grouptype" text, or false when it cannot be read.
bool zfReadGroupType(hid_t object, std::string &type) {
    std::vector<std::string> texts;
    {
        ZftSilence silence;
        if (zftReadStringAttribute(object, "Grouptype", 1, texts) < 0)
            return false;
    }
    type = texts.front();
    return true;
}

std::string zfObjectPath(hid_t object) {
    const ssize_t length = H5Iget_name(object, nullptr, 0);
    if (length <= 0)
        return {};
    std::string path(static_cast<size_t>(length) + 1, '\0');
    H5Iget_name(object, path.data(), path.size());
    path.resize(static_cast<size_t>(length));
    return path;
}

} // namespace

zf_hid_t zfCreateTypedGroup(zf_hid_t location, const char *path, const char *type) {
    std::vector<std::string> components;
    for (const char *start = path; *start;) {
        const char *end = std::strchr(start, '/');
        const size_t length = end ? static_cast<size_t>(end - start) : std::strlen(start);
        if (length == 0 && components.empty() && start == path)
            break; // an empty first component walks nothing
        if (length > 0)
            components.emplace_back(start, length);
        start = end ? end + 1 : start + length;
    }
    ZftHandle current(location, nullptr);
    bool created = false;
    for (const std::string &name : components) {
        hid_t next;
        {
            ZftSilence silence;
            next = H5Gopen2(current.Get(), name.c_str(), H5P_DEFAULT);
        }
        if (next < 0) {
            next = zfCreateChildGroup(current.Get(), name.c_str());
            created = true;
        }
        if (current.Get() != location)
            current.Close();
        else
            current.Release();
        if (next < 0)
            return next;
        current = ZftGroup(next);
    }
    if (components.empty()) {
        // The location itself is examined; it stays the caller's.
        current.Release();
        current = ZftGroup(H5Oopen(location, ".", H5P_DEFAULT));
        if (!current.Valid())
            return current.Get();
    }
    if (created) {
        const int status = zftWriteStringAttribute(current.Get(), "Grouptype", type);
        if (status < 0)
            return status;
        return current.Release();
    }
    std::string stored;
    if (!zfReadGroupType(current.Get(), stored))
        return ZF_ERR_GENERAL;
    if (stored != type)
        return ZF_ERR_GENERAL;
    return current.Release();
}

zf_hid_t zfCreateGenericGroup(zf_hid_t location, const char *path, zf_hid_t *group) {
    *group = zfCreateTypedGroup(location, path, "Generic");
    return *group;
}

zf_hid_t zfOpenGroup(zf_hid_t location, const char *path, zf_hid_t *group) {
    *group = H5Gopen2(location, path, H5P_DEFAULT);
    return *group;
}

int zfCloseGroup(zf_hid_t group) { return H5Gclose(group); }

bool zftIsGroupOfType(zf_hid_t object, const char *type) {
    std::string stored;
    return zfReadGroupType(object, stored) && stored == type;
}

namespace {

int zfpRecordGroup(hid_t member, ZfpWalkRecord &walk) {
    const std::string path = zfObjectPath(member);
    const std::string relative = path.empty() ? path : path.substr(1);
    const int length = static_cast<int>(relative.size()) + 1;
    if (walk.countMode) {
        ++walk.count;
        walk.width = std::max(walk.width, length);
        return 0;
    }
    if (length > walk.width || walk.collected >= walk.count)
        return ZF_ERR_INCONSISTENT;
    char *slot = walk.slots + static_cast<size_t>(walk.collected) * walk.width;
    std::memcpy(slot, relative.c_str(), static_cast<size_t>(length));
    ++walk.collected;
    return 0;
}

int zfpWalkMembers(hid_t group, ZfpWalkRecord &walk) {
    H5G_info_t info{};
    if (H5Gget_info(group, &info) < 0)
        return ZF_ERR_GENERAL;
    for (hsize_t i = 0; i < info.nlinks; ++i) {
        H5O_info_t object{};
        {
            ZftSilence silence;
            if (H5Oget_info_by_idx(group, ".", H5_INDEX_NAME, H5_ITER_INC, i, &object,
                                   H5P_DEFAULT) < 0 ||
                object.type != H5O_TYPE_GROUP)
                continue;
        }
        const ssize_t length =
            H5Lget_name_by_idx(group, ".", H5_INDEX_NAME, H5_ITER_INC, i, nullptr, 0, H5P_DEFAULT);
        if (length < 0) {
            zftAddErrorMessage("Error in zfpRecurseCountGroups. The length of a group's name could "
                               "not be found.");
            return static_cast<int>(length);
        }
        std::string name(static_cast<size_t>(length) + 1, '\0');
        const ssize_t read = H5Lget_name_by_idx(group, ".", H5_INDEX_NAME, H5_ITER_INC, i,
                                                name.data(), name.size(), H5P_DEFAULT);
        if (read < 0)
            return static_cast<int>(read);
        name.resize(static_cast<size_t>(length));
        ZftHandle member;
        {
            ZftSilence silence;
            member = ZftGroup(H5Gopen2(group, name.c_str(), H5P_DEFAULT));
        }
        if (!member.Valid())
            continue;
        std::string type;
        bool walkInto = true;
        if (zfReadGroupType(member.Get(), type)) {
            if (type == walk.type) {
                const int status = zfpRecordGroup(member.Get(), walk);
                if (status < 0)
                    return status;
            }
            walkInto = (type == walk.type && walk.descend) || type == "Generic";
        }
        if (walkInto) {
            const int status = zfpWalkMembers(member.Get(), walk);
            if (status < 0)
                return status;
        }
    }
    return 0;
}

} // namespace

int zfpRecurseCountGroups(zf_hid_t object, ZfpWalkRecord &walk) {
    const H5I_type_t kind = H5Iget_type(object);
    if (kind == H5I_FILE) {
        ZftHandle root = ZftGroup(H5Gopen2(object, "/", H5P_DEFAULT));
        if (!root.Valid())
            return ZF_ERR_GENERAL;
        return zfpWalkMembers(root.Get(), walk);
    }
    if (kind != H5I_GROUP)
        return ZF_ERR_GENERAL;
    return zfpWalkMembers(object, walk);
}

int zftCountGroupsOfType(zf_hid_t object, const char *type, int *count, int *longest,
                         bool descend) {
    ZfpWalkRecord walk;
    walk.type = type;
    walk.descend = descend;
    zfpRecurseCountGroups(object, walk);
    *count = walk.count;
    *longest = walk.width;
    return 1;
}

int zftGetGroupPathsOfType(zf_hid_t object, const char *type, int count, int width, char *slots,
                           bool descend) {
    if (count <= 0 || width <= 0)
        return 1;
    std::memset(slots, 0, static_cast<size_t>(count) * static_cast<size_t>(width));
    ZfpWalkRecord walk;
    walk.type = type;
    walk.countMode = false;
    walk.descend = descend;
    walk.count = count;
    walk.width = width;
    walk.slots = slots;
    const int status = zfpRecurseCountGroups(object, walk);
    if (status < 0)
        return status;
    const std::string start = zfObjectPath(object);
    if (start.size() > 1) {
        const std::string prefix = start.substr(1) + "/";
        for (int i = 0; i < walk.collected; ++i) {
            char *slot = slots + static_cast<size_t>(i) * width;
            if (std::strncmp(slot, prefix.c_str(), prefix.size()) == 0)
                std::memmove(slot, slot + prefix.size(), std::strlen(slot) - prefix.size() + 1);
        }
    }
    return 1;
}

int zfGetObjectPathLength(zf_hid_t object, int *length) {
    *length = static_cast<int>(H5Iget_name(object, nullptr, 0));
    return *length;
}

int zfGetObjectPath(zf_hid_t object, int length, char *buffer) {
    if (length < 2)
        return -1;
    const std::string path = zfObjectPath(object);
    const std::string relative = path.empty() ? path : path.substr(1);
    const size_t copied = std::min(relative.size(), static_cast<size_t>(length) - 1);
    std::memcpy(buffer, relative.data(), copied);
    buffer[copied] = '\0';
    return 0;
}
