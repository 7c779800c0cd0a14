#pragma once

#include "zylng/geometry/Pt.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

struct reftimerec;

// Writers and readers of the binary dataset file in which every dataset keeps
// its time steps (version 3000, the machine's byte order). Writers append at
// the end of the file and answer the position of what they wrote, or 0 after
// a beep and an error; a step's offset is the position right behind its card
// 200. After the last write the caller closes the file and calls
// gnReportNoSpaceLeft.

// Creates (or empties) the file, opens it for reading and writing and writes
// the header; none after an error naming the path.
std::FILE *fnInitializeBinaryFile(int version, int objectType, const std::string &path);
// The 72-byte scalar information block; answers the position of its card 130.
std::int64_t fnWriteDataSetInfoToBinaryFile(int valueCount, int flagCount, int objectId,
                                            const std::string &name, std::FILE *file);
// The 80-byte vector information block; answers the position of its card 140.
std::int64_t fnWriteVectorDataSetInfoToBinaryFile(int valueCount, int flagCount, int objectId,
                                                  int vectorType, const std::string &name,
                                                  std::FILE *file);
// The reference-time block (card 195); answers the position of its card.
std::int64_t fnWriteRefTimeToBinaryFile(const reftimerec &time, std::FILE *file);
// One step: card 200, the activity byte, the time as a 4-byte float, the
// flags when given, then the values as 4-byte floats. Without a file 0
// silently.
std::int64_t fnWriteScalarTimeStepToBinaryFile(int valueCount, int flagCount,
                                               const unsigned char *flags, const float *values,
                                               double time, std::FILE *file);
// As the scalar step, each vector's components narrowed to 4-byte floats.
std::int64_t fnWriteVectorTimeStepToBinaryFile(int valueCount, int flagCount,
                                               const unsigned char *flags, const Pt3d *vectors,
                                               double time, std::FILE *file);

// Readers: each opens the file by path, reads its header, reads at the offset
// and closes it again; every failure is reported once, naming the file.

// The values of one scalar step; `flags`, when given, receives the step's
// activity flags (none when it has none). None on failure.
std::unique_ptr<float[]> fnGetScalarDataFromBinaryFile(const std::string &path, std::int64_t offset,
                                                       int valueCount, int flagCount,
                                                       std::unique_ptr<unsigned char[]> *flags);
// The same into the caller's buffer, which keeps its storage from one step
// to the next; false on failure.
bool fnReadScalarStepInto(const std::string &path, std::int64_t offset, int valueCount,
                          int flagCount, std::vector<float> &values,
                          std::unique_ptr<unsigned char[]> &flags);
// Appends the step's values and flags (when it has any); false on failure,
// when neither vector changes.
bool fnReadValuesAndActivity(const std::string &path, std::int64_t offset, int valueCount,
                             int flagCount, std::vector<float> &values,
                             std::vector<unsigned char> &flags);
// Value `index` (1-based) of a scalar step. `active` is 1, or the value's flag
// when the step has flags. On failure 0.0, with `ok` (when given) false.
float fnGetScalarDatumFromBinaryFile(const std::string &path, std::int64_t offset, int index,
                                     unsigned char &active, int flagCount, bool *ok = nullptr);
// The vectors of one vector step into `vectors` (emptied on failure); the
// flags replace the contents of `flags` (emptied when the step has none).
std::vector<Pt3d> &fnGetVectorDataFromBinaryFile(std::vector<Pt3d> &vectors,
                                                 const std::string &path, std::int64_t offset,
                                                 int vectorCount, int flagCount,
                                                 std::vector<unsigned char> &flags);
