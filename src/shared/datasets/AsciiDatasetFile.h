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

// All datasets of one object (code 0 the active TIN, 1 the current 2-D grid,
// 5 the active scatter set): selection 1000 scalars, 2000 vectors, 3000 both,
// each kind after its reference-time card. A TIN's elevation dataset is
// written only when included.
void fnWriteAsciiObjectDataSets(const std::string &path, int code, int selection,
                                bool includeElevation);
// The datasets of every TIN (which 0) or scatter set (which 5), one object
// after another, without reference-time cards.
void fnWriteAsciiAllObjectsDataSets(const std::string &path, int which, int selection,
                                    bool includeElevation);
