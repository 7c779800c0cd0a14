#pragma once

#include "platform/mfc/CString.h"
#include "platform/mfc/WinTypes.h"

#include <boost/signals2.hpp>

#include <memory>
#include <string>

namespace zyl {

// The GUID a data object carries: made on first request, set, copied or
// cleared, and announced through the modify signal, with the old GUID,
// before every change or removal of a held GUID.
class EGuidManager : public boost::signals2::trackable {
  public:
    enum Modify_enum { GUID_CHANGED = 0, GUID_DELETED = 1 };
    using ModifySignal = boost::signals2::signal<void(Modify_enum, const GUID &)>;

    EGuidManager() = default;
    // Raises GUID_DELETED when a GUID is held.
    ~EGuidManager();
    // The other's GUID (GUID_CHANGED), or none (GUID_DELETED); connections
    // stay with their managers.
    EGuidManager &operator=(const EGuidManager &other);
    EGuidManager(const EGuidManager &) = delete;

    bool HasGuid() const { return m_guid != nullptr; }
    // Makes a new GUID first when none is held.
    GUID GetGuid();
    void SetGuid(const GUID &guid);
    // Parses the text first; only a text that holds a GUID changes anything.
    bool SetFromString(const std::string &text);
    void ClearGuid();
    // The GUID's text (made first when none is held); empty on failure.
    CString ToString();

    ModifySignal &ModifySignalObject() { return m_modifySignal; }

  private:
    ModifySignal m_modifySignal;
    std::unique_ptr<GUID> m_guid;
};

} // namespace zyl
