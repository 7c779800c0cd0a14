#include "source/display/flmFilmFile.h"

#include "Shared1/filesystem/Directories.h"
#include "Shared1/filesystem/NativePath.h"
#include "Shared1/filesystem/PathParts.h"
#include "Shared1/filesystem/TempDirectory.h"
#include "shared/general/gen_messages.h"
#include "shared/general/gnUniqueNames.h"
#include "source/display/filmlooprec.h"
#include "source/fileimport/KmzFilmLoopExporter.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

// Copies the film into a new file of the target's folder and renames that
// over the target, so an older film there is replaced only by a whole one.
// False, with the report made, when it fails.
bool FilmCopyOver(const std::filesystem::path &film, const std::filesystem::path &target,
                  const std::string &targetText) {
    std::string pattern = (target.parent_path() / ".temp_yvd_XXXXXX").string();
    const int descriptor = mkstemp(pattern.data());
    if (descriptor < 0) {
        gnReportCannotOpenFileChars(targetText.c_str());
        return false;
    }
    close(descriptor);
    const std::filesystem::path copy(pattern);
    std::error_code error;
    std::filesystem::copy_file(film, copy, std::filesystem::copy_options::overwrite_existing,
                               error);
    if (!error)
        std::filesystem::rename(copy, target, error);
    if (error) {
        std::filesystem::remove(copy, error);
        gnShowMessage(gnMessageInformation, "Cannot save the file for some strange reason.", false);
        return false;
    }
    std::filesystem::remove(film, error);
    return true;
}

} // namespace

bool flmSaveFilm() {
    filmlooprec &film = flmFilmLoop();
    if (!film.filmPending)
        return false;
    const std::string targetText = film.aviFolder + film.aviName;
    std::filesystem::path source;
    std::error_code error;
    if (!zyl_filesystem::NativePath(film.filmPath, source) ||
        !std::filesystem::is_regular_file(source, error)) {
        gnShowMessage(gnMessageError, "ERROR: Film loop data was lost.", false);
        return false;
    }
    std::filesystem::path target;
    if (!zyl_filesystem::NativePath(targetText, target)) {
        gnReportCannotOpenFileChars(targetText.c_str());
        return false;
    }
    // A rename replaces the target in one step; across file systems it
    // fails and the film is copied over instead.
    std::filesystem::rename(source, target, error);
    if (error && !FilmCopyOver(source, target, targetText))
        return false;
    film.filmPath = targetText;
    return true;
}

bool flmDeleteTempFilm() {
    const std::string &path = flmFilmLoop().filmPath;
    if (zyl_filesystem::FilenameFromPath(path) != flmTempFilmName)
        return false;
    std::filesystem::path native;
    std::error_code error;
    return zyl_filesystem::NativePath(path, native) && std::filesystem::remove(native, error);
}

void flmNameNewFilm(const std::string &fileName) {
    filmlooprec &film = flmFilmLoop();
    std::string currentFolder;
    zyl_filesystem::CurrentDirectoryCString(currentFolder);
    if (film.aviFolder.empty())
        film.aviFolder = currentFolder;
    film.aviName = fileName;
    gnMakeUniqueFileName(film.aviFolder, film.aviName);
    KmzFilmLoopExporter &exporter = *kmzGetFilmLoopExporter();
    std::string kmzName = exporter.GetFileName();
    gnMakeUniqueFileName(currentFolder, kmzName);
    exporter.SetPath(currentFolder + kmzName);
}

bool flmUseTemporaryFilmPath() {
    std::string temporaryFolder;
    if (!zyl_filesystem::TempDirectory(temporaryFolder))
        return false;
    flmFilmLoop().filmPath = temporaryFolder + flmTempFilmName;
    return true;
}
