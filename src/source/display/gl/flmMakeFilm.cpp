#include "source/display/gl/flmMakeFilm.h"

#include "Shared1/feedback/BusySignal.h"
#include "Shared1/opengl/AviFileJUVL.h"
#include "Shared1/opengl/Device.h"
#include "Shared1/opengl/FrameBuffers.h"
#include "Shared1/opengl/View.h"
#include "Shared1/util/StatusPrompt.h"
#include "Shared1/util/StringPrintf.h"
#include "shared/datasets/functionrec.h"
#include "shared/general/gnEscapePressed.h"
#include "shared/general/gnProgressBar.h"
#include "source/Main/frameCurrentModule.h"
#include "source/display/dpDisplayFlags.h"
#include "source/display/filmlooprec.h"
#include "source/display/flmDatasetTime.h"
#include "source/display/flmFilmFile.h"
#include "source/display/flmFrameSequence.h"
#include "source/display/gl/EFilmLoopClock.h"
#include "source/display/gl/dpSceneDraw.h"
#include "source/fileimport/KmzFilmLoopExporter.h"
#include "source/terrain/tin/tinrecord.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kFilmFramesPerSecond = 10;
constexpr double kFilmQuality = 1.0;

// Draws the scene into the bound frame buffer and waits for it; true when
// the drawing was abandoned.
bool FilmDrawScene() {
    const bool abandoned = dpRedraw();
    glFinish();
    return abandoned;
}

// Shows the frame in the window: copied to the back buffer, then swapped.
void FilmShowFrame(zyl::opengl::FrameBufferBase &frame) {
    frame.CopyTo(GL_BACK);
    frame.End();
    if (zyl::opengl::Device *device = grGetCurrentDevice())
        device->FinishFrame();
}

void FilmShowProgress(gnProgressBar &progress, int frame, int last) {
    std::string message = "Creating film loop frame #";
    message += std::to_string(frame);
    message += " of ";
    message += std::to_string(last);
    message += ".";
    progress.SetMessage(message);
    // A one-frame film is complete at its only frame.
    progress.Update(last > 0 ? static_cast<double>(frame) / last : 1.0);
}

bool FilmClockShows(const zyl::EFilmLoopClock &clock) { return clock.visible || clock.showbar; }

// The exporter's altitude from the transient dataset's KMZ answers.
void FilmSetKmzAltitude(KmzFilmLoopExporter &exporter, const filmlooprec &film, std::size_t index) {
    const bool absolute = index < film.altitudeModes.size() && film.altitudeModes[index] == 1;
    exporter.altitudeMode = absolute ? 1 : 0;
    if (absolute && index < film.altitudes.size())
        exporter.altitude = film.altitudes[index];
}

// Every tier's tiles of the view at the time, drawn by the exporter; the
// names of all of them.
std::vector<std::string> FilmRenderTiles(KmzFilmLoopExporter &exporter, double time) {
    std::vector<std::string> allNames;
    zyl::opengl::Device *device = grGetCurrentDevice();
    zyl::opengl::View *view = vwGetCurrentView();
    std::string timeText;
    StringPrintf(timeText, "%g", PrintfArg(time));
    const std::string prefix = exporter.GetTilePrefix();
    for (int tier = 1, scale = 1; tier <= exporter.tierCount; ++tier, scale *= 2) {
        std::vector<std::string> names;
        for (int tile = 1; tile <= scale * scale; ++tile) {
            std::string name = prefix;
            name += "Tier";
            name += std::to_string(tier);
            name += "Tile";
            name += std::to_string(tile);
            name += "Time";
            name += timeText;
            name += ".png";
            names.push_back(name);
        }
        if (device && view)
            exporter.RenderTiles(*device, *view, scale, names);
        allNames.insert(allNames.end(), names.begin(), names.end());
    }
    return allNames;
}

// The frames of the film's other transient datasets asked for in the KMZ,
// each drawn and added with the same time span.
void FilmAddOtherDatasetOverlays(zyl::opengl::FrameBufferBase &frame, double time,
                                 const flmTimeSpan &span) {
    filmlooprec &film = flmFilmLoop();
    KmzFilmLoopExporter &exporter = *kmzGetFilmLoopExporter();
    for (std::size_t i = 0; i < film.transientDatasets.size(); ++i) {
        if (static_cast<int>(i) == film.aviDataset || i >= film.kmzFlags.size() ||
            !film.kmzFlags[i])
            continue;
        functionrec *dataset = film.transientDatasets[i];
        flmSetDatasetTime(dataset, time);
        flmRenderGraphicsWindow();
        frame.Begin();
        if (!FilmDrawScene() && exporter.GetExport()) {
            FilmSetKmzAltitude(exporter, film, i);
            exporter.datasetName = dataset->GetNameStd();
            exporter.AddFrameOverlay(span.begin, span.end, frame);
        }
        FilmShowFrame(frame);
    }
}

// The dataset whose frame goes to the KMZ, with the exporter's altitude set
// for it; none when the film animates nothing the KMZ can place in time.
functionrec *FilmKmzDataset(KmzFilmLoopExporter &exporter, const filmlooprec &film) {
    if (!film.transientDatasets.empty()) {
        const std::size_t index = static_cast<std::size_t>(film.aviDataset);
        FilmSetKmzAltitude(exporter, film, index);
        return index < film.transientDatasets.size() ? film.transientDatasets[index] : nullptr;
    }
    return film.animateVectors ? film.vectorDataset : nullptr;
}

// Renders the window, makes the off-screen frame buffer the frames are drawn
// into and starts the progress display.
std::shared_ptr<zyl::opengl::FrameBufferBase> FilmStartFrames(gnProgressBar &progress) {
    flmRenderGraphicsWindow();
    const std::shared_ptr<zyl::opengl::FrameBufferBase> frame =
        grGetCurrentDevice()->CreateFrameBuffer();
    frame->Create();
    progress.Begin("Creating film loop", 0.01, 0);
    return frame;
}

bool FilmMakeViewFrames(zyl::CAviFileJUVL &avi, gnProgressBar &progress) {
    filmlooprec &film = flmFilmLoop();
    film.currentFrame = 0;
    const std::shared_ptr<zyl::opengl::FrameBufferBase> frame = FilmStartFrames(progress);
    for (const flmOrientation &orientation : flmViewOrientations(film)) {
        FilmShowProgress(progress, film.currentFrame, film.frameCount);
        frame->Begin();
        vwSetRotationAndTilt(orientation.bearing, orientation.dip);
        const bool abandoned = FilmDrawScene();
        avi.AddFrame(*frame);
        FilmShowFrame(*frame);
        ++film.currentFrame;
        if (abandoned)
            break;
    }
    progress.End();
    return true;
}

bool FilmMakeTimeFrames(std::unique_ptr<zyl::CAviFileJUVL> &avi, gnProgressBar &progress) {
    filmlooprec &film = flmFilmLoop();
    const std::shared_ptr<zyl::EFilmLoopClock> clock = flmGetFilmLoopClock();
    if (FilmClockShows(*clock))
        clock->Layout();
    const std::shared_ptr<zyl::opengl::FrameBufferBase> frame = FilmStartFrames(progress);
    const int count = std::min(film.frameCount, static_cast<int>(film.frameTimes.size()));
    for (film.currentFrame = 0; film.currentFrame < count; ++film.currentFrame) {
        FilmShowProgress(progress, film.currentFrame, film.frameCount - 1);
        if (flmDrawTimeFrame(*avi, *frame) || gnEscapePressed() != 0) {
            // The film is finished before its file goes, so nothing writes
            // it again.
            avi.reset();
            flmDeleteTempFilm();
            return false;
        }
    }
    progress.End();
    return true;
}

} // namespace

bool flmRenderGraphicsWindow() {
    zyl::opengl::Device *device = grGetCurrentDevice();
    zyl::opengl::View *view = vwGetCurrentView();
    if (!device || !device->HasContext() || !view)
        return false;
    device->MakeCurrent();
    view->MakeCurrent();
    view->ApplyProjection();
    view->ApplyModelView();
    return true;
}

bool flmMakeFilm() {
    const zyl::feedback::BusyScope busy(zyl::feedback::GetBusySignal());
    filmlooprec &film = flmFilmLoop();
    if (!flmRenderGraphicsWindow())
        return false;
    grGetCurrentDevice()->GetClientSize(film.frameWidth, film.frameHeight, false);
    auto avi = std::make_unique<zyl::CAviFileJUVL>(film.filmPath, zyl::CAviFileJUVL::FourCC("MSVC"),
                                                   kFilmFramesPerSecond, kFilmQuality);
    gnProgressBar progress;
    const bool complete =
        film.filmKind == 1 ? FilmMakeViewFrames(*avi, progress) : FilmMakeTimeFrames(avi, progress);
    film.currentFrame = 0;
    zyl::ClearStatusMessage();
    progress.End();
    avi.reset();
    return complete;
}

bool flmDrawTimeFrame(zyl::CAviFileJUVL &avi, zyl::opengl::FrameBufferBase &frame) {
    filmlooprec &film = flmFilmLoop();
    const double time = film.frameTimes[static_cast<std::size_t>(film.currentFrame)];
    if (!film.transientDatasets.empty() &&
        static_cast<std::size_t>(film.aviDataset) < film.transientDatasets.size())
        flmSetDatasetTime(film.transientDatasets[static_cast<std::size_t>(film.aviDataset)], time);
    tinrecord *tin = tnGetActiveTin();
    if (film.animateVectors && flmInterpolateVectors(time) && frameGetCurrentModule() == 0 && tin) {
        const std::vector<Pt3d> &vectors = flmVectorValues();
        for (vertexrec *vertex = tin->vertices.head; vertex; vertex = vertex->next)
            if (vertex->id >= 1 && static_cast<std::size_t>(vertex->id - 1) < vectors.size())
                vertex->activeVector = vectors[static_cast<std::size_t>(vertex->id - 1)];
        dpSetDisplayFlag(14, true);
    }
    flmRenderGraphicsWindow();

    KmzFilmLoopExporter &exporter = *kmzGetFilmLoopExporter();
    std::vector<std::string> tileNames;
    if (exporter.IsTiled())
        tileNames = FilmRenderTiles(exporter, time);
    // Tiled or not, the AVI gets the frame as drawn on screen.
    frame.Begin();
    if (FilmDrawScene()) {
        FilmShowFrame(frame);
        return true;
    }
    const std::shared_ptr<zyl::EFilmLoopClock> clock = flmGetFilmLoopClock();
    if (FilmClockShows(*clock)) {
        clock->SetTime(time);
        clock->Draw();
    }
    if (avi.AddFrame(frame) != zyl::CAviFileJUVL::S_OK) {
        FilmShowFrame(frame);
        return true;
    }
    bool overlayWritten = false;
    flmTimeSpan span;
    if (exporter.GetExport()) {
        if (functionrec *dataset = FilmKmzDataset(exporter, film)) {
            span = flmFrameTimeSpan(*dataset, time);
            exporter.datasetName = dataset->GetNameStd();
            if (exporter.IsTiled())
                exporter.ExportImagesToKmz(span.begin, span.end, tileNames);
            else
                exporter.AddFrameOverlay(span.begin, span.end, frame);
            overlayWritten = true;
        }
    }
    FilmShowFrame(frame);
    if (overlayWritten)
        FilmAddOtherDatasetOverlays(frame, time, span);
    else
        exporter.Flush();
    return false;
}
