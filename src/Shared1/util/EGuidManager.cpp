#include "Shared1/util/EGuidManager.h"

#include "Shared1/util/GuidText.h"
#include "platform/mfc/Uuid.h"
#include "shared/general/gnStringToGuid.h"

namespace zyl {

EGuidManager::~EGuidManager() { ClearGuid(); }

EGuidManager &EGuidManager::operator=(const EGuidManager &other) {
    if (other.m_guid)
        SetGuid(*other.m_guid);
    else
        ClearGuid();
    return *this;
}

GUID EGuidManager::GetGuid() {
    if (!m_guid) {
        GUID guid{};
        if (UuidCreate(&guid) != 0)
            return guid;
        m_guid = std::make_unique<GUID>(guid);
    }
    return *m_guid;
}

void EGuidManager::SetGuid(const GUID &guid) {
    if (m_guid) {
        m_modifySignal(GUID_CHANGED, *m_guid);
        *m_guid = guid;
    } else {
        m_guid = std::make_unique<GUID>(guid);
    }
}

bool EGuidManager::SetFromString(const std::string &text) {
    GUID guid{};
    if (!gnStringToGuidStd(text, guid))
        return false;
    SetGuid(guid);
    return true;
}

void EGuidManager::ClearGuid() {
    if (!m_guid)
        return;
    m_modifySignal(GUID_DELETED, *m_guid);
    m_guid.reset();
}

CString EGuidManager::ToString() {
    CString text;
    gnTryGuidToString(text, GetGuid());
    return text;
}

} // namespace zyl
