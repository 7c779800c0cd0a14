#include "source/display/filmlooprec.h"

#include "shared/datasets/DatasetOperations.h"
#include "shared/datasets/fdgridrecord.h"
#include "shared/datasets/functionrec.h"
#include "shared/etree/ETreeItem.h"
#include "source/Main/frameCurrentModule.h"
#include "source/terrain/grid2d/fdActiveGrid.h"
#include "source/terrain/grid2d/fdGridFrames.h"
#include "source/terrain/tin/tinrecord.h"
#include "support/FilmLoopState.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

using yvd_test::FilmLoopState;

TEST_F(FilmLoopState, TheActiveTransientDatasetGoesToTheAviAndAloneToTheKmz) {
    NewDataset(false, "depth", {0, 60});
    functionrec *active = NewDataset(false, "speed", {0, 60, 120});
    tin->vertices.scalarDatasets.SetActiveFunction(active);
    flmCollectDatasets();
    const filmlooprec &film = flmFilmLoop();
    ASSERT_EQ(film.transientDatasets.size(), 2u);
    EXPECT_EQ(film.transientDatasets[film.aviDataset], active);
    EXPECT_EQ(film.kmzFlags, (std::vector<bool>{false, true}));
    EXPECT_EQ(film.altitudeModes, (std::vector<int>{0, 0}));
    EXPECT_EQ(film.altitudes, (std::vector<double>{10000.0, 10000.0}));
    EXPECT_DOUBLE_EQ(film.startTime, 0);
    EXPECT_DOUBLE_EQ(film.endTime, 120);
    EXPECT_DOUBLE_EQ(film.firstInterval, 60);
    EXPECT_DOUBLE_EQ(film.stepSize, 60);
}

TEST_F(FilmLoopState, ASingleStepActiveDatasetLeavesTheAviToTheFirstTransientOne) {
    functionrec *first = NewDataset(false, "depth", {0, 60});
    NewDataset(false, "speed", {0, 60});
    functionrec *single = NewDataset(false, "max depth", {0});
    tin->vertices.scalarDatasets.SetActiveFunction(single);
    flmCollectDatasets();
    const filmlooprec &film = flmFilmLoop();
    ASSERT_EQ(film.transientDatasets.size(), 2u);
    EXPECT_EQ(film.aviDataset, 0);
    EXPECT_EQ(film.transientDatasets[0], first);
    EXPECT_EQ(film.kmzFlags, (std::vector<bool>{false, false}));
    // The single step of the active dataset still fills the time range.
    EXPECT_DOUBLE_EQ(film.endTime, 0);
    EXPECT_DOUBLE_EQ(film.firstInterval, 0);
}

TEST_F(FilmLoopState, AVectorOnlyObjectGivesTheTimeRangeFromItsVectors) {
    functionrec *vector = NewDataset(true, "velocity", {30, 90, 150});
    tin->vertices.vectorDatasets.SetActiveFunction(vector);
    flmCollectDatasets();
    const filmlooprec &film = flmFilmLoop();
    EXPECT_TRUE(film.transientDatasets.empty());
    EXPECT_EQ(film.vectorDataset, vector);
    EXPECT_DOUBLE_EQ(film.startTime, 30);
    EXPECT_DOUBLE_EQ(film.endTime, 150);
    EXPECT_DOUBLE_EQ(film.stepSize, 60);
    EXPECT_EQ(film.stepTimes.size(), 3u);
    EXPECT_EQ(film.dates, (std::vector<std::string>{"01/01/2000"}));
}

TEST_F(FilmLoopState, StepsOnSeveralDatesListEachDateOnceWithItsOwnTimes) {
    constexpr double kHour = 3600;
    functionrec *dataset =
        NewDataset(false, "depth", {0, 12 * kHour, 24 * kHour, 30 * kHour, 36 * kHour});
    tin->vertices.scalarDatasets.SetActiveFunction(dataset);
    filmlooprec &film = flmFilmLoop();
    film.startDateIndex = 1;
    flmCollectDatasets();
    EXPECT_EQ(film.dates, (std::vector<std::string>{"01/01/2000", "01/02/2000"}));
    EXPECT_EQ(film.timesPerDate, (std::vector<int>{2, 3}));
    EXPECT_EQ(film.startDateIndex, 1); // still in range: kept
    EXPECT_EQ(film.startDateTimes,
              (std::vector<std::string>{"12:00:00 AM", "06:00:00 AM", "12:00:00 PM"}));
    EXPECT_EQ(film.endDateIndex, 1);
    EXPECT_EQ(film.endDateTimes, film.startDateTimes);
    EXPECT_EQ(film.endTimeIndex, 2);
    EXPECT_EQ(flmTimesOnDate(0), (std::vector<std::string>{"12:00:00 AM", "12:00:00 PM"}));

    film.startDateIndex = 5;
    flmCollectDatasets();
    EXPECT_EQ(film.startDateIndex, 0);
    EXPECT_EQ(film.startDateTimes, flmTimesOnDate(0));
}

TEST_F(FilmLoopState, OtherModulesHaveNoDatasetsAndAZeroTimeRange) {
    functionrec *dataset = NewDataset(false, "depth", {10, 20});
    tin->vertices.scalarDatasets.SetActiveFunction(dataset);
    filmlooprec &film = flmFilmLoop();
    film.startTime = 5;
    film.endTime = 7;
    frameCurrentModuleHook() = [] { return 2; };
    flmCollectDatasets();
    EXPECT_TRUE(film.transientDatasets.empty());
    EXPECT_EQ(film.vectorDataset, nullptr);
    EXPECT_DOUBLE_EQ(film.startTime, 0);
    EXPECT_DOUBLE_EQ(film.endTime, 0);
    EXPECT_TRUE(film.dates.empty());
    EXPECT_EQ(flmGetFrameCount(), 10);
    film.currentFrame = 4;
    EXPECT_EQ(flmGetCurrentFrame(), 4);
}

TEST(FilmLoopGridState, TheLastGridFrameWithCellsGivesTheDatasetsWhenTheActiveGridHasNone) {
    frameCurrentModuleHook() = [] { return 6; };
    flmFilmLoop() = filmlooprec();
    fdSetActiveGrid(std::make_unique<fdgridrecord>());
    fdgridrecord first;
    fdgridrecord last;
    first.fdAllocateRecords(4, 9);
    last.fdAllocateRecords(1, 4);
    fdgridframe firstFrame;
    fdgridframe lastFrame;
    firstFrame.grid = &first;
    lastFrame.grid = &last;
    fdGridFrameList().push_back(&firstFrame);
    fdGridFrameList().push_back(&lastFrame);
    std::vector<functionrec *> transient;
    for (fdgridrecord *grid : {&first, &last}) {
        functionrec *dataset = fnNewFunction(&grid->scalarlist, zyl::ETreeItem::TIFUNC, nullptr, 0);
        fniNewFunctionTimeStep(dataset)->time = 0;
        fniNewFunctionTimeStep(dataset)->time = 1;
        dataset->SortTimeSteps();
        transient.push_back(dataset);
    }

    flmCollectDatasets();
    EXPECT_EQ(flmFilmLoop().transientDatasets, (std::vector<functionrec *>{transient[1]}));

    fdGridFrameList().pop_back();
    fdGridFrameList().pop_back();
    fnDeleteAllFunctions(&first.scalarlist);
    fnDeleteAllFunctions(&last.scalarlist);
    daDelete2DGrid();
    frameCurrentModuleHook() = nullptr;
    flmFilmLoop() = filmlooprec();
}
