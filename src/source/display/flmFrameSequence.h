#pragma once

#include "source/fileimport/KmzFilmLoopExporter.h"

#include <vector>

class functionrec;
struct filmlooprec;

// Where each frame of a film lies: in time for the KMZ, in orientation for a
// multiple-views film, and how many tiers of tiles a KMZ frame takes.

struct flmTimeSpan {
    KmzTimePoint begin;
    KmzTimePoint end;
};

// The KMZ time span of the current frame at the time (minutes after the
// dataset's reference date and time): from halfway to the frame before to
// halfway to the frame after, the first and last frames ending at their own
// time.
flmTimeSpan flmFrameTimeSpan(const functionrec &dataset, double time);

struct flmOrientation {
    double bearing = 0;
    double dip = 0;
};

// The orientation of every frame of a multiple-views film: each view's
// frames turn evenly from the orientation before it to the view's own, the
// first repeating the orientation before and the last reaching the view (a
// view of one step shows the view itself).
std::vector<flmOrientation> flmViewOrientations(const filmlooprec &film);

// Tiers of KMZ tiles for an image enlargement of 1 to 10: 1, 2, 3 (3 to 5)
// or 4 (6 to 10).
int flmTierCount(int scaleFactor);
