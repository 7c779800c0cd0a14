#include "shared/datasets/BinaryDatasetFile.h"

#include "Shared1/filesystem/PathParts.h"
#include "shared/datasets/reftimerec.h"
#include "shared/general/gen_messages.h"
#include "source/projectfiles/daBinaryDatasetSteps.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace {

constexpr int kBdNameLength = 40;
// Vector components are narrowed to floats this many at a time.
constexpr std::size_t kBdVectorChunk = 1 << 14;

const char *const kBdInfoNotStored = "Error writing to binary data set file. Data set info not "
                                     "stored! (Check permissions or disk space on current device)";
const char *const kBdScalarNotStored =
    "Error writing to binary data set file. Scalar info not stored! (Check permissions or disk "
    "space on current device)";
const char *const kBdVectorNotStored =
    "Error writing to binary data set file. Vector info not stored! (Check permissions or disk "
    "space on current device)";

void bdError(const std::string &text) { gnShowMessage(gnMessageError, text, true); }

// Collects the small fields of a block and appends them in one write.
class bdBlock {
  public:
    bdBlock &Int(std::int32_t value) { return Bytes(&value, 4); }
    bdBlock &Float(float value) { return Bytes(&value, 4); }
    bdBlock &Double(double value) { return Bytes(&value, 8); }
    bdBlock &Byte(unsigned char value) { return Bytes(&value, 1); }
    bdBlock &Name(const std::string &name) {
        char field[kBdNameLength] = {};
        std::memcpy(field, name.data(), std::min<std::size_t>(name.size(), kBdNameLength));
        return Bytes(field, kBdNameLength);
    }
    bdBlock &Bytes(const void *data, std::size_t size) {
        m_bytes.append(static_cast<const char *>(data), size);
        return *this;
    }
    bool Write(std::FILE *file) const {
        return std::fwrite(m_bytes.data(), 1, m_bytes.size(), file) == m_bytes.size();
    }

  private:
    std::string m_bytes;
};

// The end of the file, where every block and step is appended; -1 on failure.
std::int64_t bdSeekEnd(std::FILE *file) {
    if (fseeko(file, 0, SEEK_END) != 0)
        return -1;
    return ftello(file);
}

// Appends the block; the position where it begins, or 0 after the message.
std::int64_t bdAppendBlock(std::FILE *file, const bdBlock &block, const char *failure) {
    const std::int64_t start = file ? bdSeekEnd(file) : -1;
    if (start < 0 || !block.Write(file)) {
        bdError(failure);
        return 0;
    }
    return start;
}

bool bdWriteVectors(std::FILE *file, const Pt3d *vectors, std::size_t count) {
    std::vector<float> chunk(std::min(count, kBdVectorChunk) * 3);
    for (std::size_t done = 0; done < count;) {
        const std::size_t n = std::min(kBdVectorChunk, count - done);
        for (std::size_t i = 0; i < n; ++i) {
            chunk[3 * i] = static_cast<float>(vectors[done + i].x);
            chunk[3 * i + 1] = static_cast<float>(vectors[done + i].y);
            chunk[3 * i + 2] = static_cast<float>(vectors[done + i].z);
        }
        if (std::fwrite(chunk.data(), 4, 3 * n, file) != 3 * n)
            return false;
        done += n;
    }
    return true;
}

// Card 200, the activity byte, the time and the flags; the step's offset, or
// -1 when a write failed.
std::int64_t bdWriteStepStart(std::FILE *file, int flagCount, const unsigned char *flags,
                              double time) {
    if (bdSeekEnd(file) < 0 || !bdBlock().Int(200).Write(file))
        return -1;
    const std::int64_t offset = ftello(file);
    if (offset < 0 || !bdBlock().Byte(flags ? 1 : 0).Float(static_cast<float>(time)).Write(file))
        return -1;
    const auto count = static_cast<std::size_t>(std::max(flagCount, 0));
    if (flags && std::fwrite(flags, 1, count, file) != count)
        return -1;
    return offset;
}

using bdFile = std::unique_ptr<std::FILE, int (*)(std::FILE *)>;

// The texts and the old version of one kind of reader.
struct bdReaderKind {
    int oldVersion;
    const char *cannotOpen;
    const char *badFormat;
    const char *badOffset;
};

const bdReaderKind kBdScalarReader = {1000, "Couldn't open binary scalar file, ",
                                      "Error reading binary scalar file ",
                                      "Error reading from binary scalar file, "};
const bdReaderKind kBdVectorReader = {2000, "Couldn't open data set vector file, ",
                                      "Error reading binary vector file ",
                                      "Error reading from binary data set file, "};

// An open dataset file whose header has been read and accepted.
struct bdOpenFile {
    bdFile file{nullptr, &std::fclose};
    daBinaryDatasetLayout layout;
    std::string name;
};

bool bdOpen(const std::string &path, const bdReaderKind &kind, bdOpenFile &open) {
    open.name = zyl_filesystem::FilenameFromPath(path);
    open.file.reset(std::fopen(path.c_str(), "rb"));
    if (!open.file) {
        bdError(kind.cannotOpen + open.name);
        return false;
    }
    if (!daiReadBinaryDatasetHeader(open.file.get(), open.name, open.layout))
        return false;
    if (open.layout.version != kind.oldVersion && open.layout.version != 3000) {
        bdError(kind.badFormat + open.name + ". (It does not appear to be the correct format)");
        return false;
    }
    return true;
}

bool bdSeek(bdOpenFile &open, const bdReaderKind &kind, std::int64_t offset) {
    if (offset >= 0 && fseeko(open.file.get(), offset, SEEK_SET) == 0)
        return true;
    bdError(kind.badOffset + open.name + " (fileoffset)");
    return false;
}

// Reads the step at the file's position; none after the reader's message.
// Reads the step at the file's position into `values` (valueCount of them).
bool bdReadScalarStepInto(bdOpenFile &open, float *values, int valueCount, int flagCount,
                          std::unique_ptr<unsigned char[]> &flags, const char *routine) {
    flags.reset();
    if (open.layout.version != 3000 && open.layout.activity) {
        flags.reset(new (std::nothrow) unsigned char[static_cast<std::size_t>(flagCount)]);
        if (!flags && flagCount) {
            gnReportOutOfMemory(routine);
            return false;
        }
    }
    float time = 0;
    if (!daReadBinaryScalarTimestep(open.file.get(), time, values, flags, open.layout, valueCount,
                                    flagCount)) {
        flags.reset();
        return false;
    }
    return true;
}

std::unique_ptr<float[]> bdReadScalarStep(bdOpenFile &open, int valueCount, int flagCount,
                                          std::unique_ptr<unsigned char[]> &flags,
                                          const char *routine) {
    std::unique_ptr<float[]> values(new (std::nothrow) float[static_cast<std::size_t>(valueCount)]);
    flags.reset();
    if (!values && valueCount) {
        gnReportOutOfMemory(routine);
        return nullptr;
    }
    if (!bdReadScalarStepInto(open, values.get(), valueCount, flagCount, flags, routine))
        return nullptr;
    return values;
}

// Reads `width` bytes at `position`: the flag's low-order byte or a value.
enum class bdDirectRead { ok, badPosition, failed };

bdDirectRead bdReadAt(std::FILE *file, std::int64_t position, void *into, std::size_t width) {
    if (fseeko(file, position, SEEK_SET) != 0)
        return bdDirectRead::badPosition;
    return std::fread(into, width, 1, file) == 1 ? bdDirectRead::ok : bdDirectRead::failed;
}

} // namespace

std::FILE *fnInitializeBinaryFile(int version, int objectType, const std::string &path) {
    bdFile file(std::fopen(path.c_str(), "w+b"), &std::fclose);
    if (!file || !bdBlock()
                      .Int(version)
                      .Int(100)
                      .Int(objectType)
                      .Int(110)
                      .Int(4)
                      .Int(120)
                      .Int(1)
                      .Write(file.get())) {
        bdError("Couldn't initialize binary file, " + path +
                " for writing. (Check permissions or disk space on current device)");
        return nullptr;
    }
    return file.release();
}

std::int64_t fnWriteDataSetInfoToBinaryFile(int valueCount, int flagCount, int objectId,
                                            const std::string &name, std::FILE *file) {
    bdBlock block;
    block.Int(130).Int(160).Int(objectId).Int(170).Int(valueCount).Int(180).Int(flagCount).Int(190);
    return bdAppendBlock(file, block.Name(name), kBdInfoNotStored);
}

std::int64_t fnWriteVectorDataSetInfoToBinaryFile(int valueCount, int flagCount, int objectId,
                                                  int vectorType, const std::string &name,
                                                  std::FILE *file) {
    bdBlock block;
    block.Int(140).Int(150).Int(vectorType).Int(160).Int(objectId).Int(170).Int(valueCount);
    block.Int(180).Int(flagCount).Int(190).Name(name);
    return bdAppendBlock(file, block, kBdInfoNotStored);
}

std::int64_t fnWriteRefTimeToBinaryFile(const reftimerec &t, std::FILE *file) {
    bdBlock block;
    block.Int(195).Int(t.stepunit).Int(t.unit);
    switch (t.unit) {
    case 0:
        block.Double(t.years);
        break;
    case 1:
        block.Int(t.year).Int(t.month).Double(t.days);
        break;
    case 2:
        block.Int(t.year).Int(t.month).Int(t.day).Double(t.hours);
        break;
    case 3:
        block.Int(t.year).Int(t.month).Int(t.day).Int(t.hour).Double(t.minutes);
        break;
    case 4:
        block.Int(t.year).Int(t.month).Int(t.day).Int(t.hour).Int(t.minute).Double(t.seconds);
        break;
    default:
        break;
    }
    return bdAppendBlock(file, block, kBdInfoNotStored);
}

std::int64_t fnWriteScalarTimeStepToBinaryFile(int valueCount, int flagCount,
                                               const unsigned char *flags, const float *values,
                                               double time, std::FILE *file) {
    if (!file)
        return 0;
    const auto count = static_cast<std::size_t>(std::max(valueCount, 0));
    std::int64_t offset = values ? bdWriteStepStart(file, flagCount, flags, time) : -1;
    if (offset >= 0 && std::fwrite(values, 4, count, file) != count)
        offset = -1;
    if (offset < 0) {
        bdError(kBdScalarNotStored);
        return 0;
    }
    return offset;
}

std::int64_t fnWriteVectorTimeStepToBinaryFile(int valueCount, int flagCount,
                                               const unsigned char *flags, const Pt3d *vectors,
                                               double time, std::FILE *file) {
    if (!file)
        return 0;
    const auto count = static_cast<std::size_t>(std::max(valueCount, 0));
    std::int64_t offset = vectors ? bdWriteStepStart(file, flagCount, flags, time) : -1;
    if (offset >= 0 && !bdWriteVectors(file, vectors, count))
        offset = -1;
    if (offset < 0) {
        bdError(kBdVectorNotStored);
        return 0;
    }
    return offset;
}

namespace {

// Opens the file at a scalar step of `valueCount` values; false after the
// report.
bool bdOpenScalarStep(const std::string &path, std::int64_t offset, int valueCount, int flagCount,
                      bdOpenFile &open) {
    if (valueCount < 0 || flagCount < 0 || !bdOpen(path, kBdScalarReader, open))
        return false;
    if (open.layout.version == 1000 && open.layout.valueCount != valueCount) {
        bdError("Error reading from scalar file " + open.name +
                ". The number of scalars in the file (" + std::to_string(open.layout.valueCount) +
                ") is not compatible with object size (" + std::to_string(valueCount) + ").");
        return false;
    }
    return bdSeek(open, kBdScalarReader, offset);
}

} // namespace

std::unique_ptr<float[]> fnGetScalarDataFromBinaryFile(const std::string &path, std::int64_t offset,
                                                       int valueCount, int flagCount,
                                                       std::unique_ptr<unsigned char[]> *flags) {
    if (flags)
        flags->reset();
    bdOpenFile open;
    if (!bdOpenScalarStep(path, offset, valueCount, flagCount, open))
        return nullptr;
    std::unique_ptr<unsigned char[]> stepFlags;
    std::unique_ptr<float[]> values =
        bdReadScalarStep(open, valueCount, flagCount, stepFlags, "fnGetScalarDataFromBinaryFile");
    if (values && flags)
        *flags = std::move(stepFlags);
    return values;
}

bool fnReadScalarStepInto(const std::string &path, std::int64_t offset, int valueCount,
                          int flagCount, std::vector<float> &values,
                          std::unique_ptr<unsigned char[]> &flags) {
    flags.reset();
    bdOpenFile open;
    if (!bdOpenScalarStep(path, offset, valueCount, flagCount, open))
        return false;
    try {
        values.resize(static_cast<std::size_t>(valueCount));
    } catch (const std::bad_alloc &) {
        gnReportOutOfMemory("fnReadScalarStepInto");
        return false;
    }
    return bdReadScalarStepInto(open, values.data(), valueCount, flagCount, flags,
                                "fnReadScalarStepInto");
}

bool fnReadValuesAndActivity(const std::string &path, std::int64_t offset, int valueCount,
                             int flagCount, std::vector<float> &values,
                             std::vector<unsigned char> &flags) {
    std::unique_ptr<unsigned char[]> stepFlags;
    const std::unique_ptr<float[]> stepValues =
        fnGetScalarDataFromBinaryFile(path, offset, valueCount, flagCount, &stepFlags);
    if (!stepValues)
        return false;
    values.insert(values.end(), stepValues.get(), stepValues.get() + valueCount);
    if (stepFlags)
        flags.insert(flags.end(), stepFlags.get(), stepFlags.get() + flagCount);
    return true;
}

float fnGetScalarDatumFromBinaryFile(const std::string &path, std::int64_t offset, int index,
                                     unsigned char &active, int flagCount, bool *ok) {
    active = 1;
    if (ok)
        *ok = false;
    bdOpenFile open;
    if (!bdOpen(path, kBdScalarReader, open))
        return 0.0f;
    const daBinaryDatasetLayout &layout = open.layout;
    const int count = layout.version == 1000 ? layout.valueCount : flagCount;
    if (index < 1 || (layout.version == 1000 && index > count)) {
        bdError("Error reading from scalar file " + open.name +
                ". The number of scalars in the file (" + std::to_string(count) +
                ") is not compatible with index size (" + std::to_string(index - 1) + ").");
        return 0.0f;
    }
    if (!bdSeek(open, kBdScalarReader, offset))
        return 0.0f;
    if (layout.swapped || layout.markers) {
        // Fields are not where the plain layout puts them: read the step up to
        // the value wanted.
        std::unique_ptr<unsigned char[]> flags;
        const std::unique_ptr<float[]> values =
            bdReadScalarStep(open, index, flagCount, flags, "fnGetScalarDatumFromBinaryFile");
        if (!values)
            return 0.0f;
        if (flags && index <= flagCount)
            active = flags[index - 1];
        if (ok)
            *ok = true;
        return values[index - 1];
    }
    const std::int64_t sg = layout.flagSize;
    const std::int64_t sf = layout.floatSize;
    const std::int64_t i = index - 1;
    std::int64_t start = offset + sf;
    bool activity = layout.activity;
    std::int64_t flagsBefore = count;
    std::FILE *file = open.file.get();
    bdDirectRead read = bdDirectRead::ok;
    if (layout.version == 3000) {
        unsigned char status[4] = {};
        read = bdReadAt(file, offset, status, static_cast<std::size_t>(sg));
        activity = status[0] != 0;
        start = offset + sg + sf;
        flagsBefore = flagCount;
    }
    unsigned char flag[4] = {};
    const bool hasFlag = activity && i < flagsBefore;
    if (read == bdDirectRead::ok && hasFlag)
        read = bdReadAt(file, start + i * sg, flag, static_cast<std::size_t>(sg));
    if (activity)
        start += flagsBefore * sg;
    unsigned char value[8] = {};
    if (read == bdDirectRead::ok)
        read = bdReadAt(file, start + i * sf, value, static_cast<std::size_t>(sf));
    if (read == bdDirectRead::badPosition) {
        gnShowMessage(gnMessageError,
                      "Error setting file position in binary scalar file, " + open.name +
                          " (fileoffset)",
                      false);
        return 0.0f;
    }
    if (read == bdDirectRead::failed) {
        if (!std::feof(file))
            gnShowMessage(gnMessageError, "Error reading scalar binary file", false);
        return 0.0f;
    }
    if (hasFlag)
        active = flag[0];
    if (ok)
        *ok = true;
    if (sf == 8) {
        double wide;
        std::memcpy(&wide, value, 8);
        return static_cast<float>(wide);
    }
    float narrow;
    std::memcpy(&narrow, value, 4);
    return narrow;
}

std::vector<Pt3d> &fnGetVectorDataFromBinaryFile(std::vector<Pt3d> &vectors,
                                                 const std::string &path, std::int64_t offset,
                                                 int vectorCount, int flagCount,
                                                 std::vector<unsigned char> &flags) {
    vectors.clear();
    if (vectorCount < 0 || flagCount < 0)
        return vectors;
    bdOpenFile open;
    if (!bdOpen(path, kBdVectorReader, open))
        return vectors;
    if (open.layout.version == 2000 && open.layout.valueCount != vectorCount) {
        bdError("Error reading from vector file " + open.name +
                ". The number of vectors in the file (" + std::to_string(open.layout.valueCount) +
                ") is not compatible with object size (" + std::to_string(vectorCount) + ").");
        return vectors;
    }
    if (!bdSeek(open, kBdVectorReader, offset))
        return vectors;
    std::vector<Pt3d> read;
    std::unique_ptr<unsigned char[]> stepFlags;
    try {
        read.resize(static_cast<std::size_t>(vectorCount));
    } catch (const std::bad_alloc &) {
        gnReportOutOfMemory("fnGetVectorDataFromBinaryFile");
        return vectors;
    }
    if (open.layout.version == 2000 && open.layout.activity) {
        stepFlags.reset(new (std::nothrow) unsigned char[static_cast<std::size_t>(flagCount)]);
        if (!stepFlags && flagCount) {
            gnReportOutOfMemory("fnGetVectorDataFromBinaryFile");
            return vectors;
        }
    }
    float time = 0;
    if (!daReadBinaryVectorTimestep(open.file.get(), time, read.data(), stepFlags, open.layout,
                                    vectorCount, flagCount))
        return vectors;
    vectors = std::move(read);
    if (stepFlags)
        flags.assign(stepFlags.get(), stepFlags.get() + flagCount);
    else
        flags.clear();
    return vectors;
}
