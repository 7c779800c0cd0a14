#include "shared/general/gnUniqueNames.h"

#include "Shared1/dataio/LineTokenReaders.h"
#include "Shared1/dataio/TokenReaderMode.h"
#include "Shared1/filesystem/NativePath.h"
#include "Shared1/filesystem/PathParts.h"
#include "Shared1/num_util/NumberToString.h"

#include <sys/stat.h>

namespace {

// The text numbered on: "x(n)" gives "x(n+1)"; false when the text does not
// end in a number in parentheses.
bool CountOn(std::string &text) {
    if (text.empty() || text.back() != ')')
        return false;
    const std::size_t open = text.rfind('(');
    if (open == std::string::npos)
        return false;
    CString inner(text.substr(open + 1, text.size() - open - 2));
    const daTokenReaderMode quiet(0); // "a(b)" is a name, not an error
    int number = 0;
    if (!daReadIntFromLine(inner, number))
        return false;
    CString next;
    zyl::IntToCString(next, static_cast<int>(static_cast<unsigned>(number) + 1u), 0, 0);
    text = text.substr(0, open + 1) + next.ToStdString() + ")";
    return true;
}

bool Exists(const std::string &path) {
    std::filesystem::path native;
    struct stat status {};
    return zyl_filesystem::NativePath(path, native) && lstat(native.c_str(), &status) == 0;
}

} // namespace

bool gnMakeUniqueName(const std::set<CString> &names, CString &name) {
    if (!names.contains(name))
        return false;
    std::string text = name.ToStdString();
    do {
        if (!CountOn(text))
            text += " (2)";
    } while (names.contains(CString(text)));
    name = text;
    return true;
}

bool gnMakeUniqueName(const std::vector<CString> &names, CString &name) {
    return gnMakeUniqueName(std::set<CString>(names.begin(), names.end()), name);
}

bool gnMakeUniqueName(const std::vector<std::string> &names, std::string &name) {
    std::set<CString> set;
    for (const std::string &text : names)
        set.insert(CString(text));
    CString copy(name);
    if (!gnMakeUniqueName(set, copy))
        return false;
    name = copy.ToStdString();
    return true;
}

bool gnMakeUniqueFileName(const std::string &folder, std::string &fileName) {
    if (!Exists(folder + fileName))
        return false;
    std::string name = fileName;
    do {
        std::string base = zyl_filesystem::RemoveExtension(name);
        const std::string extension = zyl_filesystem::Extension(name);
        if (!CountOn(base))
            base += " (2)";
        name = base + "." + extension;
    } while (Exists(folder + name));
    fileName = name;
    return true;
}

bool gnMakeUniqueFileName(const CString &folder, CString &fileName) {
    std::string name = fileName.ToStdString();
    if (!gnMakeUniqueFileName(folder.ToStdString(), name))
        return false;
    fileName = name;
    return true;
}
