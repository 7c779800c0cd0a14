#pragma once

#include "Shared1/util/AppProfile.h"

#include <map>
#include <string>

namespace yvd_test {

// A profile in memory: what the dialogs remember, for tests to read.
class RecordingProfile : public zyl::AppProfile {
  public:
    int GetInt(const std::string &section, const std::string &key, int fallback) override {
        auto found = ints.find(section + "/" + key);
        return found == ints.end() ? fallback : found->second;
    }
    void SetInt(const std::string &section, const std::string &key, int value) override {
        ints[section + "/" + key] = value;
    }
    std::string GetString(const std::string &section, const std::string &key,
                          const std::string &fallback) override {
        auto found = strings.find(section + "/" + key);
        return found == strings.end() ? fallback : found->second;
    }
    void SetString(const std::string &section, const std::string &key,
                   const std::string &value) override {
        strings[section + "/" + key] = value;
    }

    std::map<std::string, int> ints;
    std::map<std::string, std::string> strings;
};

} // namespace yvd_test
