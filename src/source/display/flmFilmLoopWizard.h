#pragma once

#include <string>
#include <vector>

struct filmloopview;

// What the film loop wizard's pages compute on the film loop state
// (filmlooprec.h); the pages show the results and hand in the user's
// choices.

// "Scalar/Vector Animation" can be chosen: there is a transient scalar
// dataset, or a vector dataset with more than one step.
bool flmScalarAnimationAvailable();

// The scatter datasets with more than one step that may go to the KMZ, set
// by set in list order, and the one offered first: "Stream depth" of the
// "Link/node" set (either case), else the first.
struct flmScatterKmzChoices {
    std::vector<std::string> names;
    int defaultIndex = 0;
};
flmScatterKmzChoices flmCollectScatterKmzChoices();

// The span of the animated datasets as the Time Step page keeps it for its
// memory estimate; negative before the page's start-up.
struct flmAnimationSpan {
    double firstTime = -1;
    double lastTime = -1;
    double interval = -1;
};

// The Time Step page's start-up: the span of the AVI dataset and of the
// vector dataset, each counted only with more than one step (both: the
// earlier first time, the larger interval, the later last time); the start
// and end times brought inside it; one frame per picker step, spread over
// the range; no vector animation without a vector dataset; the scale
// factor at least 1. Then the pickers are applied.
flmAnimationSpan flmStartTimeSteps();
// A change of one of the four time pickers: its selections, the times of the
// chosen dates and the first interval as the step; then they are applied.
void flmChoosePickerSteps(const flmAnimationSpan &span, int startDate, int startTime, int endDate,
                          int endTime);
// The pickers' selections (each past its list taken as 0) as start and end
// times of evenly spaced steps from the first time, and the frames between
// them; then the frames are spread over the range.
void flmApplyPickerSteps(const flmAnimationSpan &span);
// With two or more frames the step becomes the range over the frames less
// one; with fewer it stays.
void flmSpreadFramesOverRange();
// The "Memory to Generate:" text, "%.1lf KB" for 72 bytes a data point and
// time step over the steps the range touches; empty while the span is
// negative.
std::string flmMemoryToGenerate(const flmAnimationSpan &span, int dataPoints);
// The data points of the animated object: the active TIN's vertices, or the
// 2-D grid's cells (cell-centred) or nodes.
int flmAnimatedDataPointCount();
// Next of the Time Step page: the start and end put in order, then the
// checks; a failed check shows "Error: " and its text and answers false.
bool flmAcceptTimeSteps(bool animateVectors);

// The "Memory Required:" text of the Display page: one byte a pixel of every
// frame, "%1u KB".
std::string flmMemoryRequired();
// A line of the Multiple Views page's list.
std::string flmViewListLine(const filmloopview &view);

// Finish: the film awaits saving; a multiple-views film has a frame for each
// step of its views, a time film one frame per step from the start time to
// the end time (the last no later than the end), from the first frame on.
void flmFinishFilm();
