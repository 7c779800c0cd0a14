#pragma once

#include <memory>
#include <string>

namespace zyl {

// The application's profile (the user's remembered window positions and
// choices): integers and texts by section and key. The settings access
// installs the real one; without one nothing is remembered.
class AppProfile {
  public:
    virtual ~AppProfile() = default;
    virtual int GetInt(const std::string &section, const std::string &key, int fallback) = 0;
    virtual void SetInt(const std::string &section, const std::string &key, int value) = 0;
    virtual std::string GetString(const std::string &section, const std::string &key,
                                  const std::string &fallback) = 0;
    virtual void SetString(const std::string &section, const std::string &key,
                           const std::string &value) = 0;
};

// The installed profile; null when none is installed.
std::shared_ptr<AppProfile> GetAppProfile();
void SetAppProfile(std::shared_ptr<AppProfile> profile);

// Shorthands that fall back to the default when no profile is installed.
int GetProfileInt(const std::string &section, const std::string &key, int fallback);
void WriteProfileInt(const std::string &section, const std::string &key, int value);
std::string GetProfileString(const std::string &section, const std::string &key,
                             const std::string &fallback);
void WriteProfileString(const std::string &section, const std::string &key,
                        const std::string &value);

} // namespace zyl
