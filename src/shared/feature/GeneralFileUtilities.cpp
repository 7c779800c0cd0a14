#include "shared/feature/GeneralFileUtilities.h"

#include "Shared1/filesystem/Directories.h"
#include "Shared1/filesystem/PathParts.h"
#include "Shared1/filesystem/ProgramAbbreviation.h"
#include "Shared1/filesystem/TempDirectory.h"
#include "shared/general/gen_messages.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

bool gnFileReadable(const char *path) {
    if (!path)
        return false;
    std::unique_ptr<std::FILE, int (*)(std::FILE *)> file(std::fopen(path, "r"), &std::fclose);
    if (!file)
        return false;
    // A folder opens for reading here, unlike on the system the files come from.
    struct stat status {};
    return fstat(fileno(file.get()), &status) == 0 && !S_ISDIR(status.st_mode);
}

bool gnFileReadable(const std::string &path) { return gnFileReadable(path.c_str()); }

void gnReportNoSpaceLeft(std::FILE *file) {
    if (errno != ENOSPC && errno != EFBIG)
        return;
    gnShowMessage(gnMessageWarning, "Error: No space left on device!", false);
    errno = 0;
    if (file)
        std::clearerr(file);
}

bool gnCopyFile(const std::string &existing, const std::string &target, bool a_failIfExists) {
    std::error_code error;
    const auto options = a_failIfExists ? std::filesystem::copy_options::none
                                        : std::filesystem::copy_options::overwrite_existing;
    return std::filesystem::copy_file(existing, target, options, error) && !error;
}

void gnGetAppPath(std::string &path) { path = zyl_filesystem::ProgramFilePath(); }

namespace {
std::string &gnAppFolderInPlace() {
    static std::string folder;
    return folder;
}
} // namespace

void gnSetAppFolder(const std::string &folder) { gnAppFolderInPlace() = folder; }

void gnGetAppFolder(std::string &folder) {
    if (!gnAppFolderInPlace().empty()) {
        folder = gnAppFolderInPlace();
        return;
    }
    std::string path;
    gnGetAppPath(path);
    size_t cut = path.rfind('\\');
    if (cut == std::string::npos)
        cut = path.rfind('/');
    folder = cut == std::string::npos ? std::string() : path.substr(0, cut + 1);
}

int gnMakeDirectories(const std::string &path) {
    const int answer = zyl_filesystem::MakeDirectory(path.c_str());
    if (answer != 4)
        return answer;
    std::string trimmed = path;
    while (trimmed.size() > 1 && trimmed.back() == '/')
        trimmed.pop_back();
    const std::string parent =
        zyl_filesystem::PathFromFilename(trimmed, zyl_filesystem::PATH_SEP_KEEP);
    // A path with no folder above it cannot be helped by making parents.
    if (parent.empty() || parent == path)
        return answer;
    const int parentAnswer = gnMakeDirectories(parent);
    if (parentAnswer != 0 && parentAnswer != 1)
        return parentAnswer;
    return zyl_filesystem::MakeDirectory(path.c_str());
}

bool gnTempFolderIsCustom() {
    const char *temp = std::getenv("TEMP");
    if (!temp || !*temp)
        return false;
    std::string named = temp;
    if (named.back() != '/')
        named += '/';
    std::string folder;
    zyl_filesystem::InitTempDirectory(folder);
    return named != folder;
}

namespace {

// Whether the process exists, also when it is another user's.
bool ProcessIsRunning(long a_pid) {
    if (a_pid <= 0 || static_cast<long>(static_cast<pid_t>(a_pid)) != a_pid)
        return false;
    return kill(static_cast<pid_t>(a_pid), 0) == 0 || errno == EPERM;
}

} // namespace

void gnRemoveStaleTempFolders() {
    std::string folder;
    if (!zyl_filesystem::InitTempDirectory(folder))
        return;
    const std::string prefix = zyl_filesystem::GetProgramAbbreviation() + "_";
    std::error_code error;
    for (const auto &entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (name.compare(0, prefix.size(), prefix) != 0)
            continue;
        const std::string number = name.substr(name.rfind('_') + 1);
        if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos)
            continue;
        struct stat status {};
        if (lstat(entry.path().c_str(), &status) != 0 || status.st_uid != geteuid())
            continue;
        if (ProcessIsRunning(std::strtol(number.c_str(), nullptr, 10)))
            continue;
        std::error_code ignored;
        std::filesystem::remove_all(entry.path(), ignored);
    }
}

gnOutputFiles gnOutputFilesFor(const std::string &folder, const std::string &name,
                               const std::vector<std::string> &endings, unsigned a_selection) {
    std::string base;
    bool found = false;
    for (const std::string &ending : endings) {
        const size_t at = ending.empty() ? name.size() : name.rfind(ending);
        if (at != std::string::npos) {
            base = name.substr(0, at);
            found = true;
            break;
        }
    }
    if (!found)
        base = name.substr(0, name.rfind('.'));
    gnOutputFiles outputs;
    std::string listed;
    bool anyExists = false;
    for (size_t k = 0; k < endings.size(); ++k) {
        outputs.paths.push_back(folder + base + endings[k]);
        if (k >= 32 || !(a_selection & (1u << k)))
            continue;
        listed += outputs.paths.back() + "\n";
        std::unique_ptr<std::FILE, int (*)(std::FILE *)> existing(
            std::fopen(outputs.paths.back().c_str(), "rb"), &std::fclose);
        anyExists |= existing != nullptr;
    }
    outputs.question = (anyExists ? "Create or overwrite the following file(s)?\n\n"
                                  : "Create the following file(s)?\n\n") +
                       listed;
    return outputs;
}
