#include "Shared1/util/AppProfile.h"

namespace zyl {

namespace {
std::shared_ptr<AppProfile> &Slot() {
    static std::shared_ptr<AppProfile> profile;
    return profile;
}
} // namespace

std::shared_ptr<AppProfile> GetAppProfile() { return Slot(); }
void SetAppProfile(std::shared_ptr<AppProfile> profile) { Slot() = std::move(profile); }

int GetProfileInt(const std::string &section, const std::string &key, int fallback) {
    auto profile = Slot();
    return profile ? profile->GetInt(section, key, fallback) : fallback;
}

void WriteProfileInt(const std::string &section, const std::string &key, int value) {
    if (auto profile = Slot())
        profile->SetInt(section, key, value);
}

std::string GetProfileString(const std::string &section, const std::string &key,
                             const std::string &fallback) {
    auto profile = Slot();
    return profile ? profile->GetString(section, key, fallback) : fallback;
}

void WriteProfileString(const std::string &section, const std::string &key,
                        const std::string &value) {
    if (auto profile = Slot())
        profile->SetString(section, key, value);
}

} // namespace zyl
