#pragma once
// XY series as text: ".xys" files, and the same lines embedded in project
// and model files, whose readers hand over right after a keyword of their own.
#include "platform/mfc/COleDateTime.h"

#include <cstdio>
#include <string>
#include <vector>

// Reads series blocks ("xys", "xy1", "xy2", "xy3") and "reftime" lines from
// the file's position into the list of the process-wide database; the ids
// stored are put in a_ids. Without progress, a line of another keyword ends
// the read and sets the file back where it began ("lend" is consumed).
// True when the last line handled was a header of at least one point.
bool xyReadXYSeriesData(std::FILE *a_file, const std::string &a_listName, bool a_progress,
                        bool a_stopAfterOne, std::vector<int> *a_ids = nullptr);
// a_which: 1 the curve with the id, 2 the marked curves, 3 all curves.
bool xyWriteXYSeriesData(std::FILE *a_file, int a_which, int a_id);

// The date and the time of day of the last "reftime" line read.
COleDateTime xyGetRefDate();
COleDateTime xyGetRefTime();
