#pragma once

#include <memory>
#include <string>

namespace zyl::settings {

// The application profile, the program's store of settings that belong to
// the user rather than to a settings file: the file "Profile.ini" in the
// settings folder, in the settings-file syntax. Every write rewrites it
// atomically under a lock, and every read sees what was written last, also
// by another running copy of the program.
class ProfileFile {
  public:
    // The one the program uses.
    static std::shared_ptr<ProfileFile> Instance();

    std::string GetString(const std::string &section, const std::string &entry,
                          const std::string &fallback);
    // The entry read as a decimal integer, or fallback when it is missing or
    // not a number.
    int GetInt(const std::string &section, const std::string &entry, int fallback);

    // False when the profile could not be written.
    bool Write(const std::string &section, const std::string &entry, const std::string &value);
    bool WriteInt(const std::string &section, const std::string &entry, int value);

    static std::string Path();
};

} // namespace zyl::settings
