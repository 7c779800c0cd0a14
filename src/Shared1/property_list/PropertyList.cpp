#include "Shared1/property_list/PropertyList.h"

#include <algorithm>
#include <utility>

namespace zyl {

PropertyList::Entry *PropertyList::Find(const std::string &name) {
    return const_cast<Entry *>(std::as_const(*this).Find(name));
}

const PropertyList::Entry *PropertyList::Find(const std::string &name) const {
    const auto found = std::find_if(m_entries.begin(), m_entries.end(),
                                    [&](const Entry &entry) { return entry.name == name; });
    return found == m_entries.end() ? nullptr : &*found;
}

bool PropertyList::HasProperty(const std::string &name) const { return Find(name) != nullptr; }

void PropertyList::RemoveProperty(const std::string &name) {
    const auto found = std::find_if(m_entries.begin(), m_entries.end(),
                                    [&](const Entry &entry) { return entry.name == name; });
    if (found != m_entries.end())
        m_entries.erase(found);
}

bool PropertyList::RenameProperty(const std::string &oldName, const std::string &newName) {
    if (HasProperty(newName))
        return false;
    Entry *entry = Find(oldName);
    if (!entry)
        return false;
    entry->name = newName;
    return true;
}

} // namespace zyl
