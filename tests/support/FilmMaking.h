#pragma once
// Film making on a 120 x 80 canvas: the film loop state writing its
// temporary film into a scratch folder, a recording KMZ exporter, and fake
// programs for the AVI player and the desktop's opener.
#include "Shared1/opengl/FrameBuffers.h"
#include "Shared1/opengl/GlBits.h"
#include "Shared1/sys_utils/ProcessRunner.h"
#include "fakes/FakeProgram.h"
#include "shared/datasets/functionrec.h"
#include "shared/general/gnEscapePressed.h"
#include "source/Main/frameCurrentModule.h"
#include "source/display/dpPlayAviFile.h"
#include "source/display/filmlooprec.h"
#include "source/display/flmFilmFile.h"
#include "source/display/flmShellOpen.h"
#include "source/display/gl/dpDisplayCallbacks.h"
#include "source/display/gl/flmRunCommand.h"
#include "source/fileimport/KmzFilmLoopExporter.h"
#include "support/CapturedMessages.h"
#include "support/GlCanvasTest.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace yvd_test {

// An exporter whose export is on, recording what the film hands it.
class RecordingExporter : public KmzFilmLoopExporter {
  public:
    bool GetExport() const override { return exporting; }
    void SetExport(bool on) override { exporting = on; }
    std::string GetTilePrefix() const override { return "/tiles/"; }
    void AddFrameOverlay(KmzTimePoint begin, KmzTimePoint end,
                         zyl::opengl::FrameBufferBase &frame) override {
        overlays.push_back({datasetName, altitudeMode, altitude, begin, end});
        overlayWidths.push_back(frame.Width());
        zyl::opengl::GlBits bits;
        frame.ReadAll(bits);
        int width = 0;
        int height = 0;
        bits.GetSize(width, height);
        int red = 0;
        for (const std::uint8_t *pixel = bits.Pixels(), *end = pixel + 4 * width * height;
             pixel != end; pixel += 4)
            red += pixel[2] > 200 && pixel[1] < 60 && pixel[0] < 60;
        overlayRedPixels.push_back(red);
    }
    void RenderTiles(zyl::opengl::Device &, zyl::opengl::View &, int scale,
                     const std::vector<std::string> &names) override {
        tiles.push_back({scale, names});
    }
    void ExportImagesToKmz(KmzTimePoint begin, KmzTimePoint end,
                           const std::vector<std::string> &names) override {
        overlays.push_back({datasetName, altitudeMode, altitude, begin, end});
        exportedTileCounts.push_back(names.size());
    }
    void AddPointPlacemark(const Pt3d &point, const zyl::Color4 &colour, double size,
                           KmzTimePoint begin, KmzTimePoint end) override {
        placemarks.push_back({point, colour, size, begin, end});
    }
    void Flush() override { ++flushes; }
    void Close() override { ++closes; }

    struct Overlay {
        std::string dataset;
        int altitudeMode;
        double altitude;
        KmzTimePoint begin;
        KmzTimePoint end;
    };
    struct TileCall {
        int scale;
        std::vector<std::string> names;
    };
    struct Placemark {
        Pt3d point;
        zyl::Color4 colour;
        double size;
        KmzTimePoint begin;
        KmzTimePoint end;
    };
    bool exporting = true;
    std::vector<Overlay> overlays;
    std::vector<Placemark> placemarks;
    std::vector<int> overlayWidths;
    // Pixels of the frame in pure red, the clock's colour in the tests.
    std::vector<int> overlayRedPixels;
    std::vector<TileCall> tiles;
    std::vector<std::size_t> exportedTileCounts;
    int flushes = 0;
    int closes = 0;
};

// A canvas of 120 x 80 and a film loop state writing its temporary film into
// a scratch folder, with fake programs for the AVI player and the desktop's
// opener that record what they are given.
class FilmMaking : public yvd_test::GlCanvasTest {
  protected:
    FilmMaking() : GlCanvasTest(120, 80) {
        frameCurrentModuleHook() = [] { return 2; }; // no TIN or grid to animate
        filmlooprec &film = flmFilmLoop();
        film = filmlooprec();
        film.filmPath = (folder.Path() / flmTempFilmName).string();
        film.aviFolder = folder.Path().string() + "/";
        film.aviName = "film.avi";
        savedExporter = kmzGetFilmLoopExporter();
        kmzGetFilmLoopExporter() = exporter;
        exporter->SetPath((folder.Path() / "film.kmz").string());
        dpAviPlayerProgram() = yvd_test::FakeProgram(folder.Path(), "player")
                                   .RecordArguments(folder.Path() / "played.txt")
                                   .Create()
                                   .string();
        flmShellOpenProgram() = yvd_test::FakeProgram(folder.Path(), "opener")
                                    .RecordArguments(folder.Path() / "opened.txt")
                                    .Create()
                                    .string();
    }
    ~FilmMaking() override {
        flmFilmLoop() = filmlooprec();
        kmzGetFilmLoopExporter() = savedExporter;
        flmRunWizardHook() = nullptr;
        gnEscapeKeyHook = nullptr;
        dpAviPlayerProgram() = "xdg-open";
        flmShellOpenProgram() = "xdg-open";
        dpDisplayCallbackSlot("Triangles") = nullptr;
        frameCurrentModuleHook() = nullptr;
        int exitCode = 0;
        zyl::sys_utils::KillProcess(exitCode);
        for (functionrec *dataset : datasets)
            delete dataset;
    }

    // A transient dataset with its reference time at 1 Jan 2000 00:00:00.
    functionrec *Dataset(const std::string &name) {
        auto *dataset = new functionrec;
        datasets.push_back(dataset);
        dataset->SetName(name);
        dataset->refTime.unit = 4;
        dataset->refTime.year = 2000;
        dataset->refTime.month = 1;
        dataset->refTime.day = 1;
        dataset->refTime.hour = dataset->refTime.minute = 0;
        dataset->refTime.seconds = 0;
        return dataset;
    }

    // A scalar film of `count` frames 30 minutes apart.
    void TimeFilm(int count) {
        filmlooprec &film = flmFilmLoop();
        film.filmKind = 0;
        film.filmPending = true;
        film.frameCount = count;
        film.frameTimes.clear();
        for (int i = 0; i < count; ++i)
            film.frameTimes.push_back(30.0 * i);
    }

    // The frame count of the movie's main header.
    static std::uint32_t MovieFrames(const std::filesystem::path &movie) {
        std::ifstream in(movie, std::ios::binary);
        in.seekg(48);
        std::uint32_t frames = 0;
        in.read(reinterpret_cast<char *>(&frames), sizeof frames);
        return in ? frames : 0;
    }

    // What a fake program was started with, after waiting for it a while;
    // empty when it was not started.
    std::string Recorded(const std::string &name, int waits = 100) const {
        const auto record = folder.Path() / name;
        for (int i = 0; i < waits && !std::filesystem::exists(record); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return std::filesystem::exists(record) ? yvd_test::ReadWholeFile(record) : "";
    }

    static KmzTimePoint At(int hour, int minute) {
        using namespace std::chrono;
        return sys_days{year{2000} / January / 1} + hours{hour} + minutes{minute};
    }

    yvd_test::ScratchFolder folder;
    yvd_test::CapturedMessages messages;
    std::shared_ptr<RecordingExporter> exporter = std::make_shared<RecordingExporter>();
    std::shared_ptr<KmzFilmLoopExporter> savedExporter;
    std::vector<functionrec *> datasets;
};

} // namespace yvd_test
