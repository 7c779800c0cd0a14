#pragma once

#include "zylng/geometry/Pt.h"

#include <cstdint>
#include <vector>

class functionrec;

// Applying the values edited in one time step: the whole dataset is rebuilt
// as a new dataset with a new binary file, which then replaces the old one
// under its name, its file name and its project-explorer item. The object
// is the current module's (the active TIN for 0 and 1, the current 2-D grid
// for 6, the active scatter set for 7, scalars only); a dataset of another
// object is refused with a message. The edited step keeps the activity
// flags it had. The new file is closed and renamed over the old one, so a
// failure at any point leaves the old dataset and its file as they were.
// Answers the new dataset, or none on failure.
functionrec *fnApplyEditedScalarValues(int count, int flagCount, bool recomputeRanges,
                                       const std::vector<double> &values, std::int64_t editedOffset,
                                       functionrec *oldDataset);
// The same for vectors; the caller passes every component, z included.
functionrec *fnApplyEditedVectorValues(int count, int flagCount, bool recomputeRanges,
                                       const std::vector<Pt3d> &vectors, std::int64_t editedOffset,
                                       functionrec *oldDataset);
