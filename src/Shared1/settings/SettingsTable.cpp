#include "Shared1/settings/SettingsTable.h"

#include "Shared1/dataio/LineReaders.h"
#include "Shared1/filesystem/NativePath.h"
#include "Shared1/util/StringPrintf.h"

#include <algorithm>
#include <cerrno>
#include <memory>

namespace {

constexpr std::size_t kReservedModules = 150;
constexpr std::size_t kReservedVariables = 21;

// std::string compares as unsigned bytes, the order the files are sorted in.
template <typename Record> auto FindSorted(std::vector<Record> &list, const std::string &name) {
    return std::lower_bound(
        list.begin(), list.end(), name,
        [](const Record &record, const std::string &sought) { return record.name < sought; });
}

std::string OneLine(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    std::replace(text.begin(), text.end(), '\r', ' ');
    return text;
}

} // namespace

void SettingsTable::Clear(bool reserve) {
    m_modules.clear();
    if (reserve)
        m_modules.reserve(kReservedModules);
}

int SettingsTable::FindModule(const std::string &name, bool create) {
    auto place = FindSorted(m_modules, name);
    if (place == m_modules.end() || place->name != name) {
        if (!create)
            return -1;
        stmodulerec module;
        module.name = name;
        module.variables.reserve(kReservedVariables);
        place = m_modules.insert(place, std::move(module));
    }
    return static_cast<int>(place - m_modules.begin());
}

stvariablerec *SettingsTable::FindVariable(int module, const std::string &name, bool create) {
    if (module < 0 || static_cast<std::size_t>(module) >= m_modules.size())
        return nullptr;
    m_currentModule = module;
    std::vector<stvariablerec> &variables = m_modules[static_cast<std::size_t>(module)].variables;
    auto place = FindSorted(variables, name);
    if (place == variables.end() || place->name != name) {
        if (!create)
            return nullptr;
        place = variables.insert(place, stvariablerec{name, std::string()});
    }
    return &*place;
}

stvariablerec *SettingsTable::Lookup(const std::string &module, const std::string &variable) {
    if (m_modules.empty())
        return nullptr;
    if (m_currentModule >= 0 && static_cast<std::size_t>(m_currentModule) < m_modules.size() &&
        m_modules[static_cast<std::size_t>(m_currentModule)].name == module)
        return FindVariable(m_currentModule, variable, false);
    const int index = FindModule(module, false);
    if (index < 0)
        return nullptr;
    return FindVariable(index, variable, false);
}

SettingsTable::LoadResult SettingsTable::Load(const std::string &path) {
    std::filesystem::path native;
    if (path.empty() || !zyl_filesystem::NativePath(path, native))
        return LoadResult::CannotOpen;
    const std::unique_ptr<std::FILE, int (*)(std::FILE *)> file(std::fopen(native.c_str(), "rb"),
                                                                &std::fclose);
    if (!file)
        return errno == ENOENT ? LoadResult::Missing : LoadResult::CannotOpen;

    SettingsTable loaded;
    loaded.Clear(true);
    int module = -1;
    std::string line;
    while (daReadLine(line, file.get())) {
        if (!line.empty() && line.front() == '[') {
            const std::size_t first = line.find_first_not_of('[');
            std::string name = first == std::string::npos ? std::string() : line.substr(first);
            while (!name.empty() && name.back() == ']')
                name.pop_back();
            module = loaded.FindModule(name, true);
        } else if (line.empty()) {
            module = -1;
        } else if (module >= 0) {
            const std::size_t equals = line.find('=');
            stvariablerec *variable = loaded.FindVariable(module, line.substr(0, equals), true);
            variable->value = equals == std::string::npos ? std::string() : line.substr(equals + 1);
        }
    }
    if (std::ferror(file.get()))
        return LoadResult::ReadError;
    loaded.Trim();
    loaded.m_currentModule = -1;
    *this = std::move(loaded);
    return LoadResult::Loaded;
}

bool SettingsTable::Write(std::FILE *file) const {
    bool written = true;
    for (const stmodulerec &module : m_modules) {
        const std::string name = OneLine(module.name);
        written = FilePrintf(file, "[%s]\n", PrintfArg(&name)) >= 0 && written;
        for (const stvariablerec &variable : module.variables) {
            const std::string variableName = OneLine(variable.name);
            const std::string value = OneLine(variable.value);
            written =
                FilePrintf(file, "%s=%s\n", PrintfArg(&variableName), PrintfArg(&value)) >= 0 &&
                written;
        }
        written = FilePrintf(file, "\n") >= 0 && written;
    }
    return written;
}

void SettingsTable::Trim() {
    for (stmodulerec &module : m_modules)
        module.variables.shrink_to_fit();
    m_modules.shrink_to_fit();
}
