#include "source/display/flmFilmLoopWizard.h"

#include "Shared1/util/StringPrintf.h"
#include "shared/datasets/FunctionList.h"
#include "shared/datasets/fdgridrecord.h"
#include "shared/datasets/functionrec.h"
#include "shared/general/gen_messages.h"
#include "source/Main/frameCurrentModule.h"
#include "source/display/filmlooprec.h"
#include "source/scatter/scatterrec.h"
#include "source/terrain/tin/tinrecord.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <string>
#include <strings.h>
#include <vector>

namespace {

constexpr int kWizardTerrainModule = 0;
constexpr int kWizardGridModule = 6;
constexpr int kCellCentredGrid = 1;

// A dataset's span; none unless it has more than one step.
bool WizardDatasetSpan(const functionrec *dataset, flmAnimationSpan &span) {
    if (!dataset || dataset->GetNumTimeSteps() <= 1)
        return false;
    std::vector<double> times;
    dataset->GetTimes(times);
    if (times.size() < 2)
        return false;
    span = {times.front(), *std::max_element(times.begin(), times.end()),
            std::fabs(times[1] - times[0])};
    return true;
}

const functionrec *WizardAviDataset(const filmlooprec &film) {
    const auto at = static_cast<std::size_t>(film.aviDataset);
    return at < film.transientDatasets.size() ? film.transientDatasets[at] : nullptr;
}

// The step index of a date and time selection: the steps of the earlier
// dates, then the time's place on its date.
int WizardStepIndex(const filmlooprec &film, int dateIndex, int timeIndex) {
    const int dates = std::min(dateIndex, static_cast<int>(film.timesPerDate.size()));
    return std::accumulate(film.timesPerDate.begin(), film.timesPerDate.begin() + dates, timeIndex);
}

void ResetIndexPastList(int &index, std::size_t listSize) {
    if (index < 0 || static_cast<std::size_t>(index) >= listSize)
        index = 0;
}

void ShowTimeStepError(const char *text) {
    std::string message = "Error: ";
    message += text;
    gnShowMessage(gnMessageInformation, message, false);
}

} // namespace

bool flmScalarAnimationAvailable() {
    const filmlooprec &film = flmFilmLoop();
    return !film.transientDatasets.empty() ||
           (film.vectorDataset && film.vectorDataset->GetNumTimeSteps() > 1);
}

flmScatterKmzChoices flmCollectScatterKmzChoices() {
    flmScatterKmzChoices choices;
    bool defaultFound = false;
    for (const scatterrec *set = scScatterSetList; set; set = set->next)
        for (const functionrec *dataset = set->vertices.scalarDatasets.GetHead(); dataset;
             dataset = dataset->next) {
            if (dataset->GetNumTimeSteps() <= 1)
                continue;
            const std::string name = dataset->GetNameStd();
            if (!defaultFound && strcasecmp(set->name.c_str(), "Link/node") == 0 &&
                strcasecmp(name.c_str(), "Stream depth") == 0) {
                choices.defaultIndex = static_cast<int>(choices.names.size());
                defaultFound = true;
            }
            choices.names.push_back(name);
        }
    return choices;
}

flmAnimationSpan flmStartTimeSteps() {
    filmlooprec &film = flmFilmLoop();
    flmAnimationSpan span;
    flmAnimationSpan scalar;
    flmAnimationSpan vector;
    const bool hasScalar = WizardDatasetSpan(WizardAviDataset(film), scalar);
    const bool hasVector = WizardDatasetSpan(film.vectorDataset, vector);
    if (hasScalar && hasVector)
        span = {std::min(scalar.firstTime, vector.firstTime),
                std::max(scalar.lastTime, vector.lastTime),
                std::max(scalar.interval, vector.interval)};
    else if (hasScalar || hasVector)
        span = hasScalar ? scalar : vector;
    if (hasScalar || hasVector) {
        film.startTime = std::max(film.startTime, span.firstTime);
        film.endTime = std::min(film.endTime, span.lastTime);
        film.firstInterval = std::fabs(span.interval);
    }
    film.frameCount = static_cast<int>(film.stepTimes.size());
    flmSpreadFramesOverRange();
    if (!film.vectorDataset)
        film.animateVectors = false;
    film.scaleFactor = std::max(film.scaleFactor, 1);
    flmApplyPickerSteps(span);
    return span;
}

void flmChoosePickerSteps(const flmAnimationSpan &span, int startDate, int startTime, int endDate,
                          int endTime) {
    filmlooprec &film = flmFilmLoop();
    film.startDateIndex = startDate;
    film.startTimeIndex = startTime;
    film.endDateIndex = endDate;
    film.endTimeIndex = endTime;
    film.startDateTimes = flmTimesOnDate(startDate);
    film.endDateTimes = flmTimesOnDate(endDate);
    film.stepSize = film.firstInterval;
    flmApplyPickerSteps(span);
}

void flmApplyPickerSteps(const flmAnimationSpan &span) {
    filmlooprec &film = flmFilmLoop();
    ResetIndexPastList(film.startDateIndex, film.dates.size());
    ResetIndexPastList(film.startTimeIndex, film.startDateTimes.size());
    ResetIndexPastList(film.endDateIndex, film.dates.size());
    ResetIndexPastList(film.endTimeIndex, film.endDateTimes.size());
    const int startStep = WizardStepIndex(film, film.startDateIndex, film.startTimeIndex);
    const int endStep = WizardStepIndex(film, film.endDateIndex, film.endTimeIndex);
    if (film.stepSize <= 0)
        film.stepSize = film.firstInterval;
    // The pickers take the steps as evenly spaced.
    film.startTime = startStep * film.stepSize + span.firstTime;
    film.endTime = endStep * film.stepSize + span.firstTime;
    film.frameCount = endStep - startStep + 1;
    flmSpreadFramesOverRange();
}

void flmSpreadFramesOverRange() {
    filmlooprec &film = flmFilmLoop();
    if (film.frameCount >= 2)
        film.stepSize = (film.endTime - film.startTime) / (film.frameCount - 1);
}

std::string flmMemoryToGenerate(const flmAnimationSpan &span, int dataPoints) {
    if (span.firstTime < 0 || span.lastTime < 0 || span.interval < 0)
        return {};
    const filmlooprec &film = flmFilmLoop();
    double steps = 1;
    // Without an interval every frame shows the one step there is.
    if (span.interval > 0) {
        const double lo = std::min(film.startTime, film.endTime);
        const double hi = std::max(film.startTime, film.endTime);
        const double first =
            span.firstTime + std::floor((lo - span.firstTime) / span.interval) * span.interval;
        const double last =
            span.firstTime + std::ceil((hi - span.firstTime) / span.interval) * span.interval;
        steps = std::trunc((last - first) / span.interval + 0.5) + 1;
    }
    const double bytes = 8.0 * steps * (dataPoints + 8.0 * dataPoints);
    std::string text;
    StringPrintf(text, "%.1lf KB", PrintfArg(bytes / 1024));
    return text;
}

int flmAnimatedDataPointCount() {
    const int module = frameGetCurrentModule();
    if (module == kWizardTerrainModule) {
        const tinrecord *tin = tnGetActiveTin();
        return tin ? tin->vertices.count : 0;
    }
    if (module == kWizardGridModule) {
        const fdgridrecord *grid = flmAnimatedGrid();
        if (!grid)
            return 0;
        return static_cast<int>(grid->type == kCellCentredGrid ? grid->cells.size()
                                                               : grid->nodes.size());
    }
    return 0;
}

bool flmAcceptTimeSteps(bool animateVectors) {
    filmlooprec &film = flmFilmLoop();
    if (film.startTime > film.endTime)
        std::swap(film.startTime, film.endTime);
    const functionrec *avi = WizardAviDataset(film);
    if (film.transientDatasets.empty() && !animateVectors) {
        ShowTimeStepError("must select scalar or vector option.");
        return false;
    }
    if (film.endTime - film.startTime < 1e-6) {
        ShowTimeStepError("must select more than one time step.");
        return false;
    }
    if (!film.transientDatasets.empty() && (!avi || avi->GetNumTimeSteps() < 2)) {
        ShowTimeStepError("invalid scalar data set.");
        return false;
    }
    if (animateVectors && (!film.vectorDataset || film.vectorDataset->GetNumTimeSteps() < 2)) {
        ShowTimeStepError("invalid vector data set.");
        return false;
    }
    return true;
}

std::string flmMemoryRequired() {
    const filmlooprec &film = flmFilmLoop();
    // Wide arithmetic: a large film must not wrap into a wrong size.
    const std::int64_t bytes = static_cast<std::int64_t>(film.frameCount) * film.frameWidth *
                               static_cast<std::int64_t>(film.frameHeight);
    std::string text = std::to_string(std::max<std::int64_t>(0, bytes / 1024));
    text += " KB";
    return text;
}

std::string flmViewListLine(const filmloopview &view) {
    std::string text;
    StringPrintf(text, "Bearing %6.2lf;  Dip %6.2lf;  %3d steps", PrintfArg(view.bearing),
                 PrintfArg(view.dip), PrintfArg(view.steps));
    return text;
}

void flmFinishFilm() {
    filmlooprec &film = flmFilmLoop();
    film.filmPending = true;
    if (film.filmKind == 1) {
        film.frameCount = 0;
        for (const filmloopview &view : film.views)
            film.frameCount += view.steps;
        return;
    }
    flmSpreadFrameTimes(film, film.stepSize);
}
