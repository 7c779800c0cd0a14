#pragma once

#include "Shared1/settings/Profile.h"
#include "support/TestFiles.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace yvd_test {

// Points the settings folder, and with it the application profile, at a
// scratch folder for the life of the object.
class ScratchProfile {
  public:
    ScratchProfile() {
        if (const char *old = std::getenv("XDG_CONFIG_HOME"))
            m_old = old;
        setenv("XDG_CONFIG_HOME", m_folder.Path().c_str(), 1);
    }
    ~ScratchProfile() {
        if (m_old)
            setenv("XDG_CONFIG_HOME", m_old->c_str(), 1);
        else
            unsetenv("XDG_CONFIG_HOME");
    }
    ScratchProfile(const ScratchProfile &) = delete;
    ScratchProfile &operator=(const ScratchProfile &) = delete;

    static constexpr int kMissing = -999999;
    int Int(const std::string &section, const std::string &key) const {
        return zyl::settings::GetProfileInt(section, key, kMissing);
    }
    std::string String(const std::string &section, const std::string &key) const {
        return zyl::settings::GetProfileString(section, key, "");
    }
    ScratchFolder &Folder() { return m_folder; }
    // True while nothing was written to the profile.
    bool Untouched() const { return !std::filesystem::exists(zyl::settings::ProfilePath()); }

  private:
    ScratchFolder m_folder;
    std::optional<std::string> m_old;
};

} // namespace yvd_test
