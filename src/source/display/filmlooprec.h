#pragma once

#include <string>
#include <vector>

class fdgridrecord;
class functionrec;

// One leg of a multiple-views film: the frames spent turning to the view.
struct filmloopview {
    int steps = 0;
    double bearing = 0;
    double dip = 0;
};

// What a film loop needs, kept for the whole run so that the next film starts
// from the answers of the last one. Times are the datasets' own step times.
struct filmlooprec {
    // 0 scalar/vector animation over time, 1 multiple views.
    int filmKind = 0;
    // The temporary film while generating, the saved AVI afterwards.
    std::string filmPath = "temp_yvd.avi";
    // Ends in a backslash; the current folder when first needed.
    std::string aviFolder;
    std::string aviName;
    bool filmPending = false;
    int frameWidth = 0;
    int frameHeight = 0;
    int frameCount = 10;
    int currentFrame = 0;
    std::vector<double> frameTimes;

    // The animated object's scalar datasets with more than one step, in list
    // order, with their KMZ answers beside them.
    std::vector<functionrec *> transientDatasets;
    int aviDataset = 0;
    std::vector<bool> kmzFlags;
    // 0 clamp to ground, 1 absolute.
    std::vector<int> altitudeModes;
    std::vector<double> altitudes;
    functionrec *vectorDataset = nullptr;
    bool animateVectors = false;

    double startTime = 0;
    double endTime = 0;
    double stepSize = 0;
    double firstInterval = 0;
    // Date ("%m/%d/%Y") and time of day of every step of the picker datasets.
    std::vector<std::string> stepDates;
    std::vector<std::string> stepTimes;
    // The distinct dates in step order and the number of steps on each.
    std::vector<std::string> dates;
    std::vector<int> timesPerDate;
    int startDateIndex = 0;
    int startTimeIndex = 0;
    int endDateIndex = 0;
    int endTimeIndex = 0;
    std::vector<std::string> startDateTimes;
    std::vector<std::string> endDateTimes;

    std::vector<filmloopview> views;
    double initialBearing = 0;
    double initialDip = 0;
    // Enlargement of the KMZ images, 1 to 10.
    int scaleFactor = 1;
    bool writeScatterKmz = true;
    std::string scatterDatasetName;
};

// The program's one film loop state (user-interface thread only).
filmlooprec &flmFilmLoop();

// The 2-D grid a film animates: the active grid when it has cells, else the
// last grid frame's grid that has cells; none without.
const fdgridrecord *flmAnimatedGrid();
// Fills the animated datasets, their KMZ answers and the time pickers' lists
// from the active TIN (terrain data module) or 2-D grid (2-D grid module).
void flmCollectDatasets();
// The time range and the pickers' step lists from the scalar dataset, then
// the vector dataset (either may be none).
void flmSetTimeRange(functionrec *scalar, functionrec *vector);
// The times of day of the steps on the date at the index.
std::vector<std::string> flmTimesOnDate(int dateIndex);

// Frames from the start time every `step` on, the last at the end time, and
// the film back at its first frame; a step that is not positive would count
// no end of frames, so the film is then its first frame.
void flmSpreadFrameTimes(filmlooprec &film, double step);

int flmGetCurrentFrame();
int flmGetFrameCount();
