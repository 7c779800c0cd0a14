#pragma once
// A link to a data object by its GUID: holds at most one GUID. A copy holds
// the same GUID or, like its source, none.
#include "platform/mfc/WinTypes.h"

#include <optional>
#include <string>

namespace zyl {

class EGuidHolder {
  public:
    bool HasGuid() const { return m_guid.has_value(); }
    // False when none is held; else the GUID is copied out.
    bool GetGuid(GUID &a_guid) const;
    // Empty text clears the holder; other text replaces the GUID by the one
    // it holds (braces optional) and answers whether it held one.
    bool SetFromString(const std::string &a_text);
    void Clear() { m_guid.reset(); }

  private:
    std::optional<GUID> m_guid;
};

} // namespace zyl
