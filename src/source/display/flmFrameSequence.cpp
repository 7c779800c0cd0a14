#include "source/display/flmFrameSequence.h"

#include "shared/datasets/functionrec.h"
#include "source/display/filmlooprec.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

// The reference date and time of the dataset plus the minutes, to the second.
// The reference counts days from 1 January of year 0, which is day 1.
KmzTimePoint FilmFrameMoment(const reftimerec &reference, double minutes) {
    using namespace std::chrono;
    const double days = fnRefTimeToDays(reference) - 1.0;
    return sys_days{year{0} / January / 1} + seconds{std::llround(days * 86400.0 + minutes * 60.0)};
}

// Half a duration, truncated to the second.
std::chrono::seconds FilmHalf(std::chrono::seconds duration) { return duration / 2; }

} // namespace

flmTimeSpan flmFrameTimeSpan(const functionrec &dataset, double time) {
    const filmlooprec &film = flmFilmLoop();
    const std::size_t count = film.frameTimes.size();
    const std::size_t frame = static_cast<std::size_t>(std::max(film.currentFrame, 0));
    const KmzTimePoint moment = FilmFrameMoment(dataset.refTime, time);
    flmTimeSpan span{moment, moment};
    if (frame > 0 && frame - 1 < count)
        span.begin -=
            FilmHalf(moment - FilmFrameMoment(dataset.refTime, film.frameTimes[frame - 1]));
    if (frame + 1 < count)
        span.end += FilmHalf(FilmFrameMoment(dataset.refTime, film.frameTimes[frame + 1]) - moment);
    return span;
}

std::vector<flmOrientation> flmViewOrientations(const filmlooprec &film) {
    std::vector<flmOrientation> frames;
    flmOrientation previous{film.initialBearing, film.initialDip};
    for (const filmloopview &view : film.views) {
        for (int k = 0; k < view.steps; ++k) {
            const double h = view.steps == 1 ? 1.0 : static_cast<double>(k) / (view.steps - 1);
            frames.push_back({(1 - h) * previous.bearing + h * view.bearing,
                              (1 - h) * previous.dip + h * view.dip});
        }
        if (view.steps > 0)
            previous = {view.bearing, view.dip};
    }
    return frames;
}

int flmTierCount(int scaleFactor) {
    return static_cast<int>(std::trunc(std::log2(std::max(scaleFactor, 1)) + 0.499)) + 1;
}
