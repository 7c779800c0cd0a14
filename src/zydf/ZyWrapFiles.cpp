#include "zydf/ZyWrapFiles.h"

#include "Shared1/util/ZYexception.h"
#include "zydf/ZfFile.h"
#include "zydf/ZyWrapErrors.h"

#include <map>

namespace {

struct ZwOpenFileCache {
    std::map<std::string, zf_hid_t> byName;
    std::map<zf_hid_t, int> openCounts;
};

ZwOpenFileCache &zwOpenFileCache() {
    static ZwOpenFileCache cache;
    return cache;
}

} // namespace

bool zwiFindOpenFile(const char *name, zf_hid_t *file) {
    const auto &byName = zwOpenFileCache().byName;
    const auto found = byName.find(name);
    if (found == byName.end())
        return false;
    *file = found->second;
    return true;
}

void zwiRegisterOpenFile(const char *name, zf_hid_t file) {
    ZwOpenFileCache &cache = zwOpenFileCache();
    if (cache.byName.emplace(name, file).second) {
        cache.openCounts.emplace(file, 1);
        return;
    }
    const auto count = cache.openCounts.find(file);
    if (count != cache.openCounts.end())
        ++count->second;
}

int zwiReleaseOpenFile(zf_hid_t file) {
    ZwOpenFileCache &cache = zwOpenFileCache();
    const auto count = cache.openCounts.find(file);
    if (count == cache.openCounts.end())
        return 1;
    if (count->second > 1) {
        --count->second;
        return 1;
    }
    const int status = zfCloseFile(file);
    cache.openCounts.erase(count);
    for (auto entry = cache.byName.begin(); entry != cache.byName.end(); ++entry) {
        if (entry->second == file) {
            cache.byName.erase(entry);
            break;
        }
    }
    return status;
}

zf_hid_t zwOpenFile(const char *name, zf_hid_t *file, bool readOnly) {
    if (zwiFindOpenFile(name, file)) {
        zwiRegisterOpenFile(name, *file);
        return 1;
    }
    const zf_hid_t result = zfOpenFile(name, file, readOnly);
    if (result > 0)
        zwiRegisterOpenFile(name, *file);
    return result;
}

zf_hid_t zwCreateFile(const char *name, zf_hid_t *file, bool overwrite) {
    if (zwiFindOpenFile(name, file)) {
        zwiRegisterOpenFile(name, *file);
        return 1;
    }
    const zf_hid_t result = zfCreateFile(name, file, overwrite);
    if (result < 0)
        throw zyl::ZYFileError();
    if (*file > 0)
        zwiRegisterOpenFile(name, *file);
    return result;
}

zf_hid_t zwCreateFile(const std::string &name, zf_hid_t *file, bool overwrite) {
    return zwCreateFile(name.c_str(), file, overwrite);
}

int zwCloseFile(zf_hid_t file) { return zwCheckResult(zwiReleaseOpenFile(file)); }

int zwAbandonFile(zf_hid_t file) { return zfAbandonFile(file); }
