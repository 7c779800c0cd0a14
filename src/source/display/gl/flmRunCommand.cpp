#include "source/display/gl/flmRunCommand.h"

#include "Shared1/filesystem/NativePath.h"
#include "shared/mfc/RequestGraphicsRefresh.h"
#include "source/display/dpPlayAviFile.h"
#include "source/display/filmlooprec.h"
#include "source/display/flRunFilmLoop.h"
#include "source/display/flmFilmFile.h"
#include "source/display/flmFrameSequence.h"
#include "source/display/flmShellOpen.h"
#include "source/display/gl/flmMakeFilm.h"
#include "source/fileimport/KmzFilmLoopExporter.h"

#include <filesystem>

namespace {

// Closes the KMZ document; one the film wrote nothing to goes.
void FilmFinishKmz(bool written) {
    KmzFilmLoopExporter &exporter = *kmzGetFilmLoopExporter();
    exporter.Close();
    std::filesystem::path native;
    std::error_code error;
    if (!written && zyl_filesystem::NativePath(exporter.GetPath(), native))
        std::filesystem::remove(native, error);
    RequestGraphicsRefresh();
}

// Makes the pending film; true when the KMZ counts as written.
bool FilmMakePendingFilm() {
    filmlooprec &film = flmFilmLoop();
    film.filmPending = flmMakeFilm();
    if (!kmzGetFilmLoopExporter()->GetExport())
        return false;
    flmWriteScatterKmz();
    return true;
}

// The start-up film's frames: every step of the time range.
void FilmFramesOverAllSteps(filmlooprec &film) {
    film.frameTimes.clear();
    if (film.transientDatasets.empty() || film.firstInterval <= 1e-6)
        return;
    film.filmKind = 0;
    flmSpreadFrameTimes(film, film.firstInterval);
}

[[maybe_unused]] const bool g_flmCommandLineFilmInstalled = (
    flRunFilmLoopHook() = [](const std::string &fileName) { flmMakeCommandLineFilm(fileName); },
    true);

} // namespace

std::function<bool()> &flmRunWizardHook() {
    static std::function<bool()> wizard;
    return wizard;
}

void flmRunCommand() {
    filmlooprec &film = flmFilmLoop();
    if (!flmRunWizardHook() || !flmRunWizardHook()())
        film.filmPending = false;
    KmzFilmLoopExporter &exporter = *kmzGetFilmLoopExporter();
    exporter.tierCount = flmTierCount(film.scaleFactor);
    // Each film tiles as its own enlargement asks.
    exporter.tiled = exporter.tierCount > 1;
    bool kmzWritten = false;
    if (film.filmPending && (film.filmKind == 0 || film.filmKind == 1))
        kmzWritten = FilmMakePendingFilm();
    if (film.filmPending) {
        flmSaveFilm();
        if (!exporter.GetExport() || !flmShellOpen(exporter.GetPath()))
            dpPlayAviFile(film.filmPath);
    }
    FilmFinishKmz(kmzWritten);
}

void flmMakeCommandLineFilm(const std::string &fileName) {
    filmlooprec &film = flmFilmLoop();
    if (!flmUseTemporaryFilmPath())
        return;
    film.filmPending = true;
    flmCollectDatasets();
    FilmFramesOverAllSteps(film);
    if (film.frameTimes.empty())
        return;
    flmNameNewFilm(fileName);
    const bool kmzWritten = FilmMakePendingFilm();
    if (film.filmPending)
        flmSaveFilm();
    FilmFinishKmz(kmzWritten);
}
