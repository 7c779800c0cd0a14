#pragma once

#include "zylng/geometry/Pt.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

// What the header of a binary dataset file says about the rest of it.
struct daBinaryDatasetLayout {
    // 3000 (cards), 1000 (old scalar file) or 2000 (old vector file).
    int version = 0;
    // Version 3000: 1 TIN, 4 2-D grid, 5 2-D scatter set.
    int objectType = 0;
    // Versions 1000 and 2000: the number of values of every step.
    int valueCount = 0;
    // Versions 1000 and 2000: every step carries activity flags.
    bool activity = false;
    int floatSize = 4;
    int flagSize = 1;
    // Written in the other byte order: every integer, float and flag is swapped.
    bool swapped = false;
    // Sequential Fortran records: a 4-byte marker before and after each record.
    bool markers = false;
};

// Rewinds the file and reads its header, leaving the file behind it. False,
// after a message naming the field or the size that is wrong, when the file
// is not a binary dataset file this program can read. `fileName` is the name
// shown in messages.
bool daiReadBinaryDatasetHeader(std::FILE *file, const std::string &fileName,
                                daBinaryDatasetLayout &layout);

// Read one time step from the file's current position: its time, `valueCount`
// values and, when the step has them, `flagCount` activity flags (a flag
// wider than a byte counts by its low-order byte). Version 3000 announces its
// flags in the step: `flags` is then made anew when the step has flags and
// emptied when it has none. Versions 1000 and 2000 read flags only into a
// buffer the caller made. Answer the position at which the step began, or 0
// after a message (an end of file where a step would begin is silent).
std::int64_t daReadBinaryScalarTimestep(std::FILE *file, float &time, float *values,
                                        std::unique_ptr<unsigned char[]> &flags,
                                        const daBinaryDatasetLayout &layout, int valueCount,
                                        int flagCount);
// Vectors are three components each, widened to double; eight-byte
// components are rounded to float precision.
std::int64_t daReadBinaryVectorTimestep(std::FILE *file, float &time, Pt3d *vectors,
                                        std::unique_ptr<unsigned char[]> &flags,
                                        const daBinaryDatasetLayout &layout, int vectorCount,
                                        int flagCount);
