#include "Shared1/dataio/TempFileNames.h"

#include "Shared1/filesystem/TempDirectory.h"
#include "Shared1/util/GuidText.h"
#include "platform/mfc/Uuid.h"

namespace {

std::string NewGuidText() {
    GUID guid{};
    UuidCreate(&guid);
    return gnGuidToText(guid);
}

std::string WithExtension(std::string name, const std::string &extension) {
    if (extension.empty())
        return name;
    if (extension[0] != '.')
        name.push_back('.');
    return name + extension;
}

} // namespace

void daGetTempFileName(const char *extension, std::string &name, const char *folder) {
    std::string base;
    if (folder) {
        base = folder;
    } else if (!zyl_filesystem::TempDirectory(base)) {
        name.clear();
        return;
    }
    name = WithExtension(base + NewGuidText(), extension ? extension : "");
}

void daGetTempFileName(const char *extension, CString &name, const char *folder) {
    std::string text;
    daGetTempFileName(extension, text, folder);
    name = text;
}

void daGetTempFileNameNoExt(CString &name) { daGetTempFileName(nullptr, name, nullptr); }

std::string daGetTempFileNameStd(const std::string &extension) {
    return WithExtension(zyl_filesystem::TempDirectoryStd() + NewGuidText(), extension);
}
