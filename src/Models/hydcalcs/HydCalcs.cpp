#include "Models/hydcalcs/HydCalcs.h"

#include "Shared1/util/GuidText.h"
#include "platform/mfc/Uuid.h"

#include <cstring>

namespace HydCalcs {

EHydCalcs::EHydCalcs(int a_kind, std::string a_name) : m_kind(a_kind), m_name(std::move(a_name)) {
    UuidCreate(&m_guid);
}

std::string EHydCalcs::GetGuidText() const {
    const std::string text = gnGuidToText(m_guid);
    return text.empty() ? text : "{" + text + "}";
}

bool SameGuid(const GUID &a_one, const GUID &a_two) {
    return std::memcmp(&a_one, &a_two, sizeof(GUID)) == 0;
}

} // namespace HydCalcs
