#include "Shared1/util/EGuidHolder.h"

#include "shared/general/gnStringToGuid.h"

namespace zyl {

bool EGuidHolder::GetGuid(GUID &a_guid) const {
    if (!m_guid)
        return false;
    a_guid = *m_guid;
    return true;
}

bool EGuidHolder::SetFromString(const std::string &a_text) {
    if (a_text.empty()) {
        Clear();
        return true;
    }
    GUID parsed{};
    if (!gnStringToGuidStd(a_text, parsed))
        return false;
    m_guid = parsed;
    return true;
}

} // namespace zyl
