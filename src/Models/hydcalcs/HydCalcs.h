#pragma once
// A hydraulic calculator of the calculator project: its kind, the GUID that
// features link to it by, and its name. Only what the links need so far.
#include "platform/mfc/WinTypes.h"

#include <string>

namespace HydCalcs {

class EHydCalcs {
  public:
    enum Kind {
        CHANNEL = 0,
        WEIR = 1,
        CURB = 2,
        DETENTION = 3,
        RATIONAL = 4,
        LINING = 5,
        RIPRAP = 6
    };

    // A new calculator gets a fresh GUID.
    EHydCalcs(int a_kind, std::string a_name);

    int GetKind() const { return m_kind; }
    const GUID &GetGuid() const { return m_guid; }
    // The GUID as braced text.
    std::string GetGuidText() const;
    std::string GetName() const { return m_name; }
    void SetName(const std::string &a_name) { m_name = a_name; }

  private:
    int m_kind;
    GUID m_guid{};
    std::string m_name;
};

bool SameGuid(const GUID &a_one, const GUID &a_two);

} // namespace HydCalcs
