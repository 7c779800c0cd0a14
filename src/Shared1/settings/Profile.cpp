#include "Shared1/settings/Profile.h"

#include "Shared1/settings/ProfileFile.h"

namespace zyl::settings {

std::string GetProfileString(const std::string &section, const std::string &entry,
                             const std::string &fallback) {
    return ProfileFile::Instance()->GetString(section, entry, fallback);
}

bool WriteProfileString(const std::string &section, const std::string &entry,
                        const std::string &value) {
    return ProfileFile::Instance()->Write(section, entry, value);
}

int GetProfileInt(const std::string &section, const std::string &entry, int fallback) {
    return ProfileFile::Instance()->GetInt(section, entry, fallback);
}

bool WriteProfileInt(const std::string &section, const std::string &entry, int value) {
    return ProfileFile::Instance()->WriteInt(section, entry, value);
}

std::string ProfilePath() { return ProfileFile::Path(); }

} // namespace zyl::settings
