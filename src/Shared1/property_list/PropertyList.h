#pragma once

#include <boost/any.hpp>

#include <list>
#include <string>

namespace zyl {

// Named values of any copyable type, kept in the order they were added and
// read back only as the exact type they were stored with.
class PropertyList {
  public:
    // False, with the list unchanged, when the name is taken.
    template <class T> bool Add(const std::string &name, const T &value) {
        if (HasProperty(name))
            return false;
        m_entries.push_back({name, boost::any(value)});
        return true;
    }

    // The list's own copy of the value, or null when there is no such entry
    // or it holds another type. Valid until the value is replaced or removed.
    template <class T> T *Get(const std::string &name) {
        Entry *entry = Find(name);
        return entry ? boost::any_cast<T>(&entry->value) : nullptr;
    }

    bool HasProperty(const std::string &name) const;
    int NumProperties() const { return static_cast<int>(m_entries.size()); }
    void RemoveProperty(const std::string &name);
    // False, with nothing changed, when newName is taken (even by the entry
    // itself) or oldName is absent.
    bool RenameProperty(const std::string &oldName, const std::string &newName);

    // Replaces the value, and with it the type, of an existing entry only.
    template <class T> void ChangeValue(const std::string &name, const T &value) {
        if (Entry *entry = Find(name))
            entry->value = boost::any(value);
    }

    template <class T> void AddOrChange(const std::string &name, const T &value) {
        if (!Add(name, value))
            ChangeValue(name, value);
    }

    void Clear() { m_entries.clear(); }

  private:
    struct Entry {
        std::string name;
        boost::any value;
    };

    Entry *Find(const std::string &name);
    const Entry *Find(const std::string &name) const;

    std::list<Entry> m_entries;
};

} // namespace zyl
