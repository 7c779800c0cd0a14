#pragma once

#include <cstdio>
#include <string>

class functionrec;
struct reftimerec;

// The reference-time card: "REFTIME", two blanks, the letter of the step unit
// and the fields of the reference's unit. No card for another unit.
void fnWriteRefTimeCard(std::FILE *file, const reftimerec &time);

// Writes one dataset of the object of the writer code (1 the active TIN, 4
// the current 2-D grid, 5 the active scatter set) as an ASCII dataset file:
// kind 1000 scalar, 2000 vector; every step or only the active one. A step
// that cannot be read deletes the file.
void fnWriteAsciiDataSet(const std::string &path, functionrec *dataset, int code, int kind,
                         bool allSteps);
