#include "source/display/filmlooprec.h"

#include "shared/datasets/FunctionList.h"
#include "shared/datasets/fdgridrecord.h"
#include "shared/datasets/functionrec.h"
#include "source/Main/frameCurrentModule.h"
#include "source/terrain/grid2d/fdActiveGrid.h"
#include "source/terrain/grid2d/fdGridFrames.h"
#include "source/terrain/tin/tinrecord.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kFilmTerrainModule = 0;
constexpr int kFilmGridModule = 6;
constexpr double kFilmDefaultAltitude = 10000.0;

struct FilmDatasetLists {
    const FunctionList *scalars = nullptr;
    const FunctionList *vectors = nullptr;
};

FilmDatasetLists FilmAnimatedObjectLists() {
    const int module = frameGetCurrentModule();
    if (module == kFilmTerrainModule) {
        const tinrecord *tin = tnGetActiveTin();
        if (tin && tin->vertices.count > 0)
            return {&tin->vertices.scalarDatasets, &tin->vertices.vectorDatasets};
    } else if (module == kFilmGridModule) {
        if (const fdgridrecord *grid = flmAnimatedGrid())
            return {&grid->scalarlist, &grid->vectorlist};
    }
    return {};
}

// A dataset takes part in the time range only while it has a current step.
functionrec *FilmRangeDataset(const FunctionList *list) {
    functionrec *active = list ? list->GetActiveFunction() : nullptr;
    return active && active->activeStep ? active : nullptr;
}

// The dates are runs of equal consecutive step dates; the times of run
// `dateIndex` are those steps' times of day.
std::vector<std::string> FilmTimesOfRun(const filmlooprec &film, int dateIndex) {
    std::vector<std::string> times;
    int run = -1;
    for (std::size_t i = 0; i < film.stepDates.size(); ++i) {
        if (i == 0 || film.stepDates[i] != film.stepDates[i - 1])
            ++run;
        if (run == dateIndex && i < film.stepTimes.size())
            times.push_back(film.stepTimes[i]);
        if (run > dateIndex)
            break;
    }
    return times;
}

void FilmRebuildDatePickers(filmlooprec &film) {
    film.dates.clear();
    film.timesPerDate.clear();
    for (std::size_t i = 0; i < film.stepDates.size(); ++i) {
        if (film.dates.empty() || film.stepDates[i] != film.dates.back()) {
            film.dates.push_back(film.stepDates[i]);
            film.timesPerDate.push_back(0);
        }
        ++film.timesPerDate.back();
    }
    const int dateCount = static_cast<int>(film.dates.size());
    film.endDateIndex = std::max(0, dateCount - 1);
    if (film.startDateIndex >= dateCount)
        film.startDateIndex = 0;
    film.startDateTimes = FilmTimesOfRun(film, film.startDateIndex);
    film.endDateTimes = FilmTimesOfRun(film, film.endDateIndex);
    film.endTimeIndex = std::max(0, static_cast<int>(film.endDateTimes.size()) - 1);
}

} // namespace

filmlooprec &flmFilmLoop() {
    static filmlooprec film;
    return film;
}

const fdgridrecord *flmAnimatedGrid() {
    const fdgridrecord *grid = fdGetActiveGrid();
    if (grid && !grid->cells.empty())
        return grid;
    grid = nullptr;
    for (const fdgridframe *frame : fdGridFrameList())
        if (frame && frame->grid && !frame->grid->cells.empty())
            grid = frame->grid;
    return grid;
}

std::vector<std::string> flmTimesOnDate(int dateIndex) {
    return FilmTimesOfRun(flmFilmLoop(), dateIndex);
}

void flmSetTimeRange(functionrec *scalar, functionrec *vector) {
    filmlooprec &film = flmFilmLoop();
    film.stepDates.clear();
    film.stepTimes.clear();
    if (!scalar && !vector) {
        film.startTime = 0;
        film.endTime = 0;
        return;
    }
    for (functionrec *dataset : {scalar, vector}) {
        if (!dataset)
            continue;
        std::vector<double> times;
        dataset->GetTimes(times);
        if (times.empty())
            continue;
        film.startTime = times.front();
        film.endTime = *std::max_element(times.begin(), times.end());
        film.firstInterval = times.size() > 1 ? std::fabs(times[1] - times[0]) : 0.0;
        film.stepSize = film.firstInterval;
        std::vector<std::string> dates;
        std::vector<std::string> timesOfDay;
        dataset->GetTimeStepDateTimeStrings(dates, timesOfDay);
        film.stepDates.insert(film.stepDates.end(), dates.begin(), dates.end());
        film.stepTimes.insert(film.stepTimes.end(), timesOfDay.begin(), timesOfDay.end());
    }
}

void flmCollectDatasets() {
    filmlooprec &film = flmFilmLoop();
    const FilmDatasetLists lists = FilmAnimatedObjectLists();
    film.transientDatasets.clear();
    film.kmzFlags.clear();
    film.altitudeModes.clear();
    film.altitudes.clear();
    film.aviDataset = 0;
    if (lists.scalars) {
        const functionrec *active = lists.scalars->GetActiveFunction();
        for (functionrec *dataset = lists.scalars->GetHead(); dataset; dataset = dataset->next) {
            if (dataset->GetNumTimeSteps() <= 1)
                continue;
            if (dataset == active)
                film.aviDataset = static_cast<int>(film.transientDatasets.size());
            film.transientDatasets.push_back(dataset);
            film.kmzFlags.push_back(dataset == active);
            film.altitudeModes.push_back(0);
            film.altitudes.push_back(kFilmDefaultAltitude);
        }
    }
    film.vectorDataset = lists.vectors ? lists.vectors->GetActiveFunction() : nullptr;
    flmSetTimeRange(FilmRangeDataset(lists.scalars), FilmRangeDataset(lists.vectors));
    FilmRebuildDatePickers(film);
}

void flmSpreadFrameTimes(filmlooprec &film, double step) {
    film.frameCount =
        step > 0 ? static_cast<int>(std::trunc((film.endTime - film.startTime) / step + 1.5)) : 1;
    film.frameTimes.clear();
    for (int i = 0; i < film.frameCount; ++i)
        film.frameTimes.push_back(std::min(film.endTime, film.startTime + i * step));
    film.currentFrame = 0;
}

int flmGetCurrentFrame() { return flmFilmLoop().currentFrame; }

int flmGetFrameCount() { return flmFilmLoop().frameCount; }
