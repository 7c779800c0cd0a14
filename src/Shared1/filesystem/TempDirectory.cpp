#include "Shared1/filesystem/TempDirectory.h"

#include "Shared1/filesystem/Directories.h"
#include "Shared1/filesystem/NativePath.h"

#include <boost/uuid/uuid.hpp>
#include <boost/uuid/uuid_generators.hpp>
#include <boost/uuid/uuid_io.hpp>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace zyl_filesystem {

std::function<std::optional<std::string>()> StoredTempDirectorySetting;

namespace {

const char *const kNotDefined = "__NOT_DEFINED__";
const char *const kNone = "__NONE__";

struct State {
    std::string userFolder = kNotDefined;
    std::string rememberedBase = kNone;
    std::string prefix;
};

State &TheState() {
    static State state;
    return state;
}

void EndWithSeparator(std::string &folder) {
    if (folder.empty() || folder.back() != '/')
        folder += '/';
}

void ShowError(const std::string &text) {
    if (GetTempDirectoryHooks().showError)
        GetTempDirectoryHooks().showError(text);
}

// Creates the file exclusively and removes it again; never touches a file
// that exists already.
bool Probe(const std::string &path) {
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (file < 0)
        return false;
    close(file);
    unlink(path.c_str());
    return true;
}

std::string ProbeName() {
    static boost::uuids::random_generator generator;
    return "ZylFile_" + boost::uuids::to_string(generator()) + ".txt";
}

std::string TempEnvironmentFolder() {
    const char *folder = std::getenv("TMPDIR");
    return folder && *folder ? folder : "/tmp";
}

// A folder of ours, not a link, that only we may enter.
bool IsPrivateFolder(std::string folder) {
    // With its separator the name would be resolved through a link.
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    struct stat status;
    return lstat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode) &&
           status.st_uid == geteuid() && (status.st_mode & 07777) == 0700;
}

} // namespace

TempDirectoryHooks &GetTempDirectoryHooks() {
    static TempDirectoryHooks hooks;
    return hooks;
}

void LoadUserTempDirectorySetting() {
    if (!StoredTempDirectorySetting)
        return;
    // The setting keeps the system's form; a folder that has no place on
    // this machine is left out, and the base is found as without it.
    std::filesystem::path native;
    if (const std::optional<std::string> folder = StoredTempDirectorySetting())
        if (NativePath(*folder, native))
            SetUserTempDirectory(native.string().c_str());
}

std::string UserTempDirectory(const char *text) {
    if (!text)
        return TheState().userFolder;
    TheState().userFolder = text;
    return text;
}

void SetUserTempDirectory(const char *text) { UserTempDirectory(text); }

bool InitTempDirectory(std::string &base) {
    State &state = TheState();
    std::string candidate = state.rememberedBase;
    const bool userFolderStored = state.userFolder != kNotDefined && !state.userFolder.empty();
    if (userFolderStored) {
        EndWithSeparator(state.userFolder);
        candidate = state.userFolder;
        state.rememberedBase = candidate;
    }
    const std::string probeName = ProbeName();

    if (candidate != kNone) {
        if (Probe(candidate + probeName)) {
            base = candidate;
            return true;
        }
        if (userFolderStored) {
            ShowError("No write permissions in specified directory " + candidate +
                      " for temp files.");
            state.userFolder = kNotDefined;
        } else {
            ShowError("Permission to write to " + candidate + " for temp files was lost.");
        }
    }

    std::string folder = TempEnvironmentFolder();
    for (;;) {
        EndWithSeparator(folder);
        if (Probe(folder + probeName + ".rkw"))
            break;
        ShowError("You do not have write permissions in " + folder +
                  ".  Please select the path of a directory on your computer that has "
                  "read/write permissions.");
        std::string chosen;
        const TempDirectoryHooks &hooks = GetTempDirectoryHooks();
        if (!hooks.chooseFolder || !hooks.chooseFolder("Select a temp directory", chosen))
            return false;
        EndWithSeparator(chosen);
        SetCurrentDirectory(chosen.c_str());
        folder = chosen;
    }
    state.rememberedBase = folder;
    base = folder;
    return true;
}

std::string ProgramNamePrefix() {
    const std::string path = ProgramFilePath();
    std::string prefix = path.substr(path.rfind('/') + 1, 3);
    for (char &c : prefix)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return prefix;
}

bool FolderIsWritable(std::string folder) {
    if (folder.empty())
        return false;
    EndWithSeparator(folder);
    static std::minstd_rand numbers(std::random_device{}());
    std::uniform_int_distribution<int> number(0, 32767);
    // A number already taken by another file is passed over, not truncated.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string probe = folder + std::to_string(number(numbers));
        const int file = open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (file >= 0) {
            close(file);
            unlink(probe.c_str());
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
    return false;
}

bool TempDirectory(std::string &folder) {
    State &state = TheState();
    if (state.prefix.empty())
        state.prefix = ProgramNamePrefix();
    std::string base;
    if (!InitTempDirectory(base))
        return false;
    const std::string privateFolder =
        base + state.prefix + "_" + std::to_string(static_cast<long>(getpid())) + "/";
    // A folder left by an earlier process of the same id is reused only
    // when it is a private folder of ours.
    if (mkdir(privateFolder.c_str(), 0700) == 0)
        chmod(privateFolder.c_str(), 0700); // whatever the umask took away
    else if (errno != EEXIST)
        return false;
    if (!IsPrivateFolder(privateFolder))
        return false;
    folder = privateFolder;
    return true;
}

std::string TempDirectoryStd() {
    std::string folder;
    if (!TempDirectory(folder))
        throw 0;
    return folder;
}

} // namespace zyl_filesystem
