#include "Shared1/settings/SettingsFile.h"

#include "Shared1/filesystem/AtomicFileWrite.h"
#include "Shared1/filesystem/NativePath.h"
#include "Shared1/filesystem/PathParts.h"
#include "shared/general/gen_messages.h"

#include <algorithm>

const char *const stEmptyValueMarker = "12D651B9-9B68-4a7a-B370-2739DD6751E9";
std::vector<std::string> stModuleNames;
std::vector<std::string> stModuleValues;

namespace {

zyl_filesystem::AtomicFileWrite &PendingWrite() {
    static zyl_filesystem::AtomicFileWrite write;
    return write;
}

std::string &SettingsFolder() {
    static std::string folder;
    return folder;
}

} // namespace

SettingsTable &stModules() {
    static SettingsTable store;
    return store;
}

bool stLoadFile(const std::string &path) {
    switch (stModules().Load(path)) {
    case SettingsTable::LoadResult::Loaded:
        return true;
    case SettingsTable::LoadResult::ReadError:
        if (const auto &show = gnGetMessageHooks().showMessage)
            show(2, "Error reading settings.");
        return false;
    case SettingsTable::LoadResult::Missing:
    case SettingsTable::LoadResult::CannotOpen:
        break;
    }
    return false;
}

std::FILE *stOpenFileForWrite(const std::string &path) {
    std::filesystem::path native;
    if (path.empty() || !zyl_filesystem::NativePath(path, native)) {
        PendingWrite().Abandon();
        return nullptr;
    }
    return PendingWrite().Open(native);
}

std::FILE *stWriteFile() { return PendingWrite().File(); }

void stWriteModules() {
    if (std::FILE *file = stWriteFile())
        stModules().Write(file);
}

bool stCloseFile() {
    std::FILE *file = stWriteFile();
    if (!file)
        return false;
    if (!stModules().Write(file)) {
        PendingWrite().Abandon();
        return false;
    }
    return PendingWrite().Commit();
}

void stClearModules(bool reserve) { stModules().Clear(reserve); }

int stFindModule(const std::string &module, bool create) {
    return stModules().FindModule(module, create);
}

stvariablerec *stFindVariable(int module, const std::string &variable, bool create) {
    return stModules().FindVariable(module, variable, create);
}

stvariablerec *stLookupVariable(const std::string &module, const std::string &variable) {
    return stModules().Lookup(module, variable);
}

void stBuildModuleArray(bool clear) {
    if (clear) {
        stModuleNames.clear();
        stModuleValues.clear();
    }
    for (const stmodulerec &module : stModules().Modules()) {
        stModuleNames.push_back(module.name);
        stModuleValues.emplace_back();
        for (const stvariablerec &variable : module.variables) {
            stModuleNames.push_back(variable.name);
            stModuleValues.push_back(variable.value.empty() ? stEmptyValueMarker : variable.value);
        }
    }
}

void stReadModuleArray() {
    SettingsTable &store = stModules();
    int module = 0;
    const std::size_t rows = std::min(stModuleNames.size(), stModuleValues.size());
    for (std::size_t row = 0; row < rows; ++row) {
        if (stModuleValues[row].empty()) {
            module = store.FindModule(stModuleNames[row], true);
        } else if (stvariablerec *variable = store.FindVariable(module, stModuleNames[row], true)) {
            variable->value =
                stModuleValues[row] == stEmptyValueMarker ? std::string() : stModuleValues[row];
        }
    }
    store.Trim();
}

void stSetSettingsPath(const std::string &path) {
    SettingsFolder() = zyl_filesystem::PathFromFilename(path, zyl_filesystem::PATH_SEP_KEEP);
}

std::string stGetSettingsFolder() { return SettingsFolder(); }
