#include "shared/image/ui/ImageRegistration.h"

#include "Shared1/filesystem/NativePath.h"
#include "Shared1/filesystem/PathParts.h"
#include "Shared1/filesystem/ui/FileChoosers.h"
#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/util/string.h"
#include "shared/image/EImage.h"
#include "shared/image/ExportFormats.h"
#include "shared/image/ui/DlgRegisterImg.h"

#include <filesystem>
#include <fstream>

namespace zyl::Image2 {

namespace {

std::filesystem::path RegistrationNativePath(const std::string &path) {
    std::filesystem::path native;
    zyl_filesystem::NativePath(path, native);
    return native;
}

bool RegistrationFileExists(const std::string &path) {
    std::error_code ignored;
    const std::filesystem::path native = RegistrationNativePath(path);
    return !native.empty() && std::filesystem::exists(native, ignored);
}

// Copies an existing world file to the first free backup name.
void BackUpWorldFile(const std::string &worldPath, const std::string &base) {
    if (!RegistrationFileExists(worldPath))
        return;
    std::string backup = base + ".old";
    for (int number = 2; RegistrationFileExists(backup); ++number)
        backup = base + "(" + std::to_string(number) + ").old";
    std::error_code ignored;
    std::filesystem::copy_file(RegistrationNativePath(worldPath), RegistrationNativePath(backup),
                               std::filesystem::copy_options::none, ignored);
}

} // namespace

bool ReadOrCreateWorldFile(EImage &image) {
    const std::string path = image.GetPath();
    const std::string base = zyl_filesystem::RemoveExtension(path);
    // A MrSID image has a plain world file for the time of the registration.
    const std::string temporaryWorld = base + ".sdw";
    const bool writeTemporary = zus::to_lower_copy(zyl_filesystem::Extension(path)) == "sid" &&
                                !RegistrationFileExists(temporaryWorld);
    if (writeTemporary)
        std::ofstream(RegistrationNativePath(temporaryWorld), std::ios::binary)
            << "1.0\n0.0\n0.0\n-1.0\n0.0\n0.0\n";

    const bool wasGeoreferenced = image.IsGeoreferenced();
    const GmProjection projection = image.GetProjection();
    const RegistrationPoints registration = image.Registration();
    image.ClearGeoreference();
    image.Registration() = registration;
    CDlgRegisterImg dialog(image);
    const bool accepted = dialog.DoModal() == mfc::IDOK;
    if (!accepted) {
        if (wasGeoreferenced)
            image.SetProjection(projection);
        else
            image.ClearGeoreference();
        image.Registration() = registration;
    }
    if (writeTemporary) {
        std::error_code ignored;
        std::filesystem::remove(RegistrationNativePath(temporaryWorld), ignored);
    }
    if (!accepted)
        return false;
    BackUpWorldFile(base + ".wld", base);
    image.WriteWorldFile();
    return true;
}

bool ChooseExportFile(std::string &path, int &code, bool elevation) {
    std::string folder = zyl_filesystem::PathFromFilename(path, zyl_filesystem::PATH_SEP_KEEP);
    std::string name = zyl_filesystem::FilenameFromPath(path);
    const std::string filter = ExportFilter(elevation);
    int filterIndex = 0;
    if (!zyl_filesystem::SelectFileToSave("", folder, name, filter.c_str(), &filterIndex, true))
        return false;
    code = CodeFromFilterIndex(elevation, filterIndex + 1);
    path = zyl_filesystem::RemoveExtension(folder + name) + ExtensionFromCode(elevation, code);
    return true;
}

} // namespace zyl::Image2
