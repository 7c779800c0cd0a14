#include "zydf/ZfFile.h"

#include "zydf/ZfErrors.h"
#include "zydf/ZfStorage.h"
#include "zydf/ZftHandle.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char *const zfFileTypeText = "Zydf";
const float zfFileVersion = 99.99f;

// A created file that has not yet replaced its target, by the name HDF5 was
// given for it (the name H5Fget_name reports for every object in it).
struct ZfPendingSave {
    std::string target;
    bool overwrite = false;
    bool failed = false;
};

std::map<std::string, ZfPendingSave> &zfPendingSaves() {
    static std::map<std::string, ZfPendingSave> saves;
    return saves;
}

void zfStartCall() {
    zftInitStorageTypes();
    zftFreeErrorList();
    zftInstallErrorHandler();
}

ZftHandle zfStrongCloseAccess() {
    ZftHandle access = ZftPlist(H5Pcreate(H5P_FILE_ACCESS));
    if (access.Valid() && H5Pset_fclose_degree(access.Get(), H5F_CLOSE_STRONG) < 0)
        access.Close();
    return access;
}

std::string zfFileNameOf(hid_t object) {
    ZftSilence silence;
    const ssize_t length = H5Fget_name(object, nullptr, 0);
    if (length <= 0)
        return {};
    std::string name(static_cast<size_t>(length) + 1, '\0');
    H5Fget_name(object, name.data(), name.size());
    name.resize(static_cast<size_t>(length));
    return name;
}

// A new, empty file beside the target, private until its close.
std::string zfMakeSaveName(const std::string &target) {
    const std::filesystem::path path(target);
    std::filesystem::path folder = path.parent_path();
    if (folder.empty())
        folder = ".";
    std::string hidden(1, '.');
    hidden += path.filename().string();
    hidden += ".XXXXXX";
    std::string pattern = (folder / hidden).string();
    const int descriptor = mkstemp(pattern.data());
    if (descriptor < 0)
        return {};
    close(descriptor);
    return pattern;
}

bool zfSyncPath(const char *path, int flags) {
    const int descriptor = open(path, flags);
    if (descriptor < 0)
        return false;
    const bool synced = fsync(descriptor) == 0;
    close(descriptor);
    return synced;
}

// Gives the new file the target's permissions (or those a plain creation
// would have), then renames it over the target.
bool zfReplaceTarget(const std::string &saved, const ZfPendingSave &save) {
    struct stat old {};
    mode_t mode;
    if (stat(save.target.c_str(), &old) == 0) {
        mode = old.st_mode & 07777;
    } else {
        const mode_t mask = umask(0);
        umask(mask);
        mode = 0666 & ~mask;
    }
    if (chmod(saved.c_str(), mode) != 0 || !zfSyncPath(saved.c_str(), O_RDONLY))
        return false;
    // Without overwrite a target that appeared meanwhile is still refused.
    const unsigned flags = save.overwrite ? 0 : RENAME_NOREPLACE;
    if (renameat2(AT_FDCWD, saved.c_str(), AT_FDCWD, save.target.c_str(), flags) != 0)
        return false;
    std::filesystem::path folder = std::filesystem::path(save.target).parent_path();
    zfSyncPath(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    return true;
}

} // namespace

zf_hid_t zfCreateFile(const char *path, zf_hid_t *file, bool overwrite) {
    *file = -1;
    zfStartCall();
    if (!overwrite && access(path, F_OK) == 0) {
        zftAddErrorMessage("The file exists and may not be replaced.\n");
        return ZF_ERR_GENERAL;
    }
    const std::string saveName = zfMakeSaveName(path);
    if (saveName.empty()) {
        zftAddErrorMessage("No new file can be made in the file's folder.\n");
        return ZF_ERR_GENERAL;
    }
    ZftHandle access = zfStrongCloseAccess();
    const hid_t created = H5Fcreate(saveName.c_str(), H5F_ACC_TRUNC, H5P_DEFAULT, access.Get());
    if (created < 0) {
        unlink(saveName.c_str());
        return created;
    }
    zfPendingSaves()[saveName] = ZfPendingSave{path, overwrite, false};
    int status = zftWriteStringDataset(created, "File Type", zfFileTypeText);
    if (status >= 0) {
        ZftCreateParams params;
        zftInitCreateParams(params, 1, false, -1);
        zftSetCreateDim(params, 0, 1, 1, 0);
        status = zftWriteFloatDataset(created, "File Version", params, &zfFileVersion);
    }
    if (status < 0) {
        zfAbandonFile(created);
        zfCloseFile(created);
        return status;
    }
    *file = created;
    return created;
}

zf_hid_t zfOpenFile(const char *path, zf_hid_t *file, bool readOnly) {
    *file = -1;
    zfStartCall();
    if (H5Fis_hdf5(path) < 1)
        return ZF_ERR_NOT_HDF5;
    ZftHandle access = zfStrongCloseAccess();
    const hid_t opened = H5Fopen(path, readOnly ? H5F_ACC_RDONLY : H5F_ACC_RDWR, access.Get());
    if (opened < 0)
        return ZF_ERR_FILE_TYPE;
    std::string type;
    if (zftReadStringDataset(opened, "File Type", type) < 0 || type != zfFileTypeText) {
        H5Fclose(opened);
        return ZF_ERR_FILE_TYPE;
    }
    *file = opened;
    return opened;
}

int zfCloseFile(zf_hid_t file) {
    auto &saves = zfPendingSaves();
    const auto pending = saves.find(zfFileNameOf(file));
    if (pending == saves.end())
        return H5Fclose(file);
    const bool flushed = H5Fflush(file, H5F_SCOPE_GLOBAL) >= 0;
    const herr_t closed = H5Fclose(file);
    if (closed < 0 && H5Iis_valid(file) > 0)
        return closed; // still open: the save is decided at its last close
    const std::string saveName = pending->first;
    const ZfPendingSave save = pending->second;
    saves.erase(pending);
    if (save.failed || !flushed || closed < 0 || !zfReplaceTarget(saveName, save)) {
        unlink(saveName.c_str());
        zftAddErrorMessage("The file was not saved; the earlier file is kept.\n");
        return ZF_ERR_GENERAL;
    }
    return closed;
}

int zfAbandonFile(zf_hid_t object) {
    const auto pending = zfPendingSaves().find(zfFileNameOf(object));
    if (pending == zfPendingSaves().end())
        return 0;
    pending->second.failed = true;
    return 1;
}
