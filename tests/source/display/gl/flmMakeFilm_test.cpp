#include "source/display/gl/flmMakeFilm.h"

#include "Shared1/opengl/FrameBuffers.h"
#include "Shared1/opengl/GlBits.h"
#include "Shared1/opengl/View.h"
#include "Shared1/sys_utils/ProcessRunner.h"
#include "fakes/FakeProgram.h"
#include "shared/datasets/DatasetOperations.h"
#include "shared/datasets/functionrec.h"
#include "shared/etree/ETreeItem.h"
#include "shared/etree/ETreeItemTIN.h"
#include "shared/general/gnEscapePressed.h"
#include "source/Main/frameCurrentModule.h"
#include "source/display/dpPlayAviFile.h"
#include "source/display/filmlooprec.h"
#include "source/display/flmFilmFile.h"
#include "source/display/flmShellOpen.h"
#include "source/display/gl/EFilmLoopClock.h"
#include "source/display/gl/dpDisplayCallbacks.h"
#include "source/display/gl/flmRunCommand.h"
#include "source/fileimport/KmzFilmLoopExporter.h"
#include "source/scatter/scatterrec.h"
#include "source/terrain/tin/tinrecord.h"
#include "support/CapturedMessages.h"
#include "support/DatasetFixtures.h"
#include "support/FilmMaking.h"
#include "support/TestFiles.h"
#include "support/ToolRun.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using yvd_test::FilmMaking;
using yvd_test::RecordingExporter;

} // namespace

TEST_F(FilmMaking, ViewsOfTenAndFiveStepsMakeFifteenFramesEndingOnTheLastView) {
    filmlooprec &film = flmFilmLoop();
    film.filmKind = 1;
    film.initialDip = 90;
    film.views = {{10, 90, 45}, {5, 180, 30}};
    film.frameCount = 15;
    ASSERT_TRUE(flmMakeFilm());
    EXPECT_EQ(MovieFrames(film.filmPath), 15u);
    // Motion JPEG at 10 frames a second, as an outside reader sees it.
    const yvd_test::ToolRun probe = yvd_test::RunTool(
        {"ffprobe", "-v", "error", "-select_streams", "v:0", "-show_entries",
         "stream=codec_name,width,height,r_frame_rate,nb_frames", "-of", "csv=p=0", film.filmPath});
    EXPECT_EQ(probe.output, "mjpeg,120,80,10/1,15\n");
    EXPECT_EQ(film.frameWidth, 120);
    EXPECT_EQ(film.frameHeight, 80);
    EXPECT_EQ(film.currentFrame, 0);
    EXPECT_DOUBLE_EQ(vwGetRotation(), 180);
    EXPECT_DOUBLE_EQ(vwGetTilt(), 30);
}

TEST_F(FilmMaking, AnAbandonedDrawingEndsAViewsFilmThatIsStillComplete) {
    dpDisplayCallbackSlot("Triangles") = [](long) -> int { throw std::runtime_error("broken"); };
    filmlooprec &film = flmFilmLoop();
    film.filmKind = 1;
    film.views = {{10, 90, 45}};
    EXPECT_TRUE(flmMakeFilm());
    EXPECT_EQ(MovieFrames(film.filmPath), 1u);
}

TEST_F(FilmMaking, EscapeAtFrameFiveOfTwentyDeletesTheFilmAndShowsNothing) {
    TimeFilm(20);
    flmRunWizardHook() = [] { return true; };
    int lastFrame = -1;
    gnEscapeKeyHook = [&] {
        lastFrame = flmGetCurrentFrame();
        return lastFrame == 5;
    };
    exporter->exporting = false;
    std::ofstream(folder.Path() / "film.kmz") << "started";
    flmRunCommand();
    EXPECT_EQ(lastFrame, 5);
    EXPECT_FALSE(flmFilmLoop().filmPending);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / flmTempFilmName));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "film.avi"));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "film.kmz"));
    EXPECT_EQ(exporter->closes, 1);
    EXPECT_EQ(Recorded("played.txt", 10), "");
}

TEST_F(FilmMaking, WithKmzExportTheStoppedFilmKeepsItsKmz) {
    TimeFilm(20);
    flmRunWizardHook() = [] { return true; };
    gnEscapeKeyHook = [] { return flmGetCurrentFrame() == 5; };
    std::ofstream(folder.Path() / "film.kmz") << "started";
    flmRunCommand();
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "film.avi"));
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "film.kmz"));
    EXPECT_EQ(Recorded("opened.txt", 10), "");
}

TEST_F(FilmMaking, AFinishedFilmIsSavedAndItsKmzOpenedInsteadOfPlayingTheAvi) {
    TimeFilm(3);
    flmFilmLoop().transientDatasets = {Dataset("depth")};
    flmFilmLoop().kmzFlags = {true};
    flmRunWizardHook() = [] { return true; };
    flmRunCommand();
    const auto saved = folder.Path() / "film.avi";
    EXPECT_EQ(MovieFrames(saved), 3u);
    EXPECT_EQ(flmFilmLoop().filmPath, saved.string());
    EXPECT_EQ(Recorded("opened.txt"), (folder.Path() / "film.kmz").string() + "\n");
    EXPECT_EQ(Recorded("played.txt", 10), "");
    EXPECT_EQ(exporter->closes, 1);
}

TEST_F(FilmMaking, WithoutKmzExportTheSavedFilmIsPlayed) {
    TimeFilm(2);
    exporter->exporting = false;
    flmRunWizardHook() = [] { return true; };
    flmRunCommand();
    EXPECT_EQ(Recorded("played.txt"), (folder.Path() / "film.avi").string() + "\n");
    EXPECT_EQ(exporter->flushes, 2);
}

TEST_F(FilmMaking, EveryKmzDatasetGetsEachFrameWithItsTimeSpanAndAltitude) {
    TimeFilm(2);
    filmlooprec &film = flmFilmLoop();
    film.transientDatasets = {Dataset("depth"), Dataset("velocity"), Dataset("skipped")};
    film.aviDataset = 1;
    film.kmzFlags = {true, true, false};
    film.altitudeModes = {1, 0, 1};
    film.altitudes = {250.0, 10000.0, 5.0};
    exporter->tiled = false;
    ASSERT_TRUE(flmMakeFilm());
    ASSERT_EQ(exporter->overlays.size(), 4u);
    const char *names[] = {"velocity", "depth", "velocity", "depth"};
    for (std::size_t i = 0; i < 4; ++i) {
        const RecordingExporter::Overlay &overlay = exporter->overlays[i];
        EXPECT_EQ(overlay.dataset, names[i]) << i;
        EXPECT_EQ(overlay.altitudeMode, i % 2) << i;
        EXPECT_EQ(overlay.begin, i < 2 ? At(0, 0) : At(0, 15)) << i;
        EXPECT_EQ(overlay.end, i < 2 ? At(0, 15) : At(0, 30)) << i;
    }
    EXPECT_DOUBLE_EQ(exporter->overlays[1].altitude, 250.0);
    EXPECT_EQ(exporter->overlayWidths[0], 120);
}

TEST_F(FilmMaking, ScaleFactorFourTilesEachFrameInThreeTiersAndOneDoesNotTile) {
    TimeFilm(2);
    flmFilmLoop().transientDatasets = {Dataset("depth")};
    flmFilmLoop().kmzFlags = {true};
    flmFilmLoop().scaleFactor = 4;
    flmRunWizardHook() = [] { return true; };
    flmRunCommand();
    EXPECT_EQ(exporter->tierCount, 3);
    ASSERT_EQ(exporter->tiles.size(), 6u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(exporter->tiles[i].scale, 1 << i);
        EXPECT_EQ(exporter->tiles[i].names.size(), std::size_t(1) << (2 * i));
    }
    EXPECT_EQ(exporter->tiles[1].names[2], "/tiles/Tier2Tile3Time0.png");
    EXPECT_EQ(exporter->tiles[5].names[15], "/tiles/Tier3Tile16Time30.png");
    EXPECT_EQ(exporter->exportedTileCounts, (std::vector<std::size_t>{21, 21}));
    EXPECT_EQ(MovieFrames(folder.Path() / "film.avi"), 2u);

    exporter->tiles.clear();
    exporter->overlays.clear();
    TimeFilm(2);
    flmFilmLoop().scaleFactor = 1;
    flmFilmLoop().aviName = "second.avi";
    flmRunCommand();
    EXPECT_FALSE(exporter->tiled);
    EXPECT_TRUE(exporter->tiles.empty());
    EXPECT_EQ(exporter->overlays.size(), 2u);
    EXPECT_NE(Recorded("opened.txt"), "");
}

TEST_F(FilmMaking, TheStartUpFilmAnimatesEveryStepUnderAFreeNameAndShowsNothing) {
    frameCurrentModuleHook() = [] { return 0; };
    tinrecord *tin = tnNewActiveTin();
    ASSERT_NE(tin, nullptr);
    for (int i = 0; i < 2; ++i) {
        vertexrec *vertex = nullptr;
        vrNewVertex(tin->vertices, vertex, tin, false, nullptr);
        ASSERT_NE(vertex, nullptr);
    }
    functionrec *depth = fnNewFunction(&tin->vertices.scalarDatasets, 109, tin->treeItem, 0);
    yvd_test::WriteDatasetSteps(*depth, {{0, {0, 1}, {}}, {30, {2, 3}, {}}, {60, {4, 5}, {}}});
    tin->vertices.scalarDatasets.SetActiveFunction(depth);
    folder.Write("yvd.avi", "someone else's film");
    exporter->exporting = false;
    const std::filesystem::path formerFolder = std::filesystem::current_path();
    std::filesystem::current_path(folder.Path());
    flmFilmLoop().aviFolder.clear();

    flmMakeCommandLineFilm("yvd.avi");
    std::filesystem::current_path(formerFolder);
    EXPECT_EQ(flmFilmLoop().frameTimes, (std::vector<double>{0, 30, 60}));
    EXPECT_EQ(MovieFrames(folder.Path() / "yvd (2).avi"), 3u);
    EXPECT_EQ(yvd_test::ReadWholeFile(folder.Path() / "yvd.avi"), "someone else's film");
    // The TIN keeps the values of the last frame.
    for (const vertexrec *vertex = tin->vertices.head; vertex; vertex = vertex->next)
        EXPECT_EQ(vertex->activeValue, 3 + vertex->id) << vertex->id;
    EXPECT_EQ(exporter->closes, 1);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "film.kmz"));
    EXPECT_EQ(Recorded("played.txt", 10), "");
    tnDeleteAllTins(tnTinList());
}

TEST_F(FilmMaking, TheChosenScatterDatasetPutsEveryPointOfEveryFrameInTheKmz) {
    scatterrec set;
    zyl::ETreeItem item(zyl::ETreeItem::TISCAT2D, 7);
    item.SetVertices(&set.vertices);
    for (int i = 0; i < 2; ++i) {
        vertexrec *vertex = nullptr;
        vrNewVertex(set.vertices, vertex, nullptr, false, nullptr);
        ASSERT_NE(vertex, nullptr);
        vertex->x = 10.0 * vertex->id;
    }
    functionrec *other = fnNewFunction(&set.vertices.scalarDatasets, 109, &item, 0);
    other->SetName("velocity");
    functionrec *depth = fnNewFunction(&set.vertices.scalarDatasets, 109, &item, 0);
    depth->SetName("Stream Depth");
    yvd_test::WriteDatasetSteps(*depth, {{0, {1, 2}, {}}, {30, {4, 8}, {}}});
    depth->SetMax(8);
    depth->refTime = Dataset("reference")->refTime;
    scScatterSetList = &set;
    filmlooprec &film = flmFilmLoop();
    film.scatterDatasetName = "stream depth";
    film.frameTimes = {0, 30};
    film.frameCount = 2;

    flmWriteScatterKmz();
    scScatterSetList = nullptr;
    EXPECT_EQ(set.vertices.scalarDatasets.GetActiveFunction(), depth);
    ASSERT_EQ(exporter->placemarks.size(), 4u);
    for (const RecordingExporter::Placemark &placemark : exporter->placemarks) {
        EXPECT_EQ(placemark.colour.f, 127);
        EXPECT_EQ(placemark.size, 3);
    }
    // Heights: the value at the frame's time times the scatter magnification
    // of 50; the points are told apart by x.
    const double values[2][2] = {{1, 2}, {4, 8}};
    for (std::size_t i = 0; i < 4; ++i) {
        const Pt3d &point = exporter->placemarks[i].point;
        const int id = point.x > 15 ? 2 : 1;
        EXPECT_DOUBLE_EQ(point.z, values[i / 2][id - 1] * 50.0) << i;
    }
    EXPECT_EQ(exporter->placemarks[0].begin, At(0, 0));
    EXPECT_EQ(exporter->placemarks[0].end, At(0, 15));
    EXPECT_EQ(exporter->placemarks[2].begin, At(0, 15));
    EXPECT_EQ(exporter->placemarks[2].end, At(0, 30));
    fnDeleteAllFunctions(&set.vertices.scalarDatasets);
    vrDeleteAllVertices(set.vertices, nullptr);
}

TEST_F(FilmMaking, TheClockIsDrawnIntoEveryFrameAtTheFramesProgress) {
    const std::shared_ptr<zyl::EFilmLoopClock> clock = flmGetFilmLoopClock();
    const zyl::EFilmLoopClock saved = *clock;
    clock->showbar = true;
    clock->bartype = zyl::EFilmLoopClock::HorizontalBar;
    clock->barsize = 50;
    clock->barcolor = {255, 0, 0, 0};
    TimeFilm(2);
    flmFilmLoop().transientDatasets = {Dataset("depth")};
    flmFilmLoop().kmzFlags = {true};
    exporter->tiled = false;
    const bool complete = flmMakeFilm();
    *clock = saved;
    ASSERT_TRUE(complete);
    ASSERT_EQ(exporter->overlayRedPixels.size(), 2u);
    // The last frame's bar is full: 50 x 25 pixels more than the first's.
    EXPECT_GT(exporter->overlayRedPixels[1], exporter->overlayRedPixels[0] + 1000);
}
