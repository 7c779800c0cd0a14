#include "source/projectfiles/daBinaryDatasetSteps.h"

#include "shared/general/gen_messages.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

namespace {

// Elements converted per pass when a field's width differs from memory's,
// so that huge steps need no second buffer of their size.
constexpr std::size_t kDaStepChunk = 1 << 16;

void daStepError(const std::string &text) { gnShowMessage(gnMessageError, text, true); }
void daStepWarning(const std::string &text) { gnShowMessage(gnMessageWarning, text, true); }

void daSwapEach(void *data, std::size_t width, std::size_t count) {
    auto *bytes = static_cast<unsigned char *>(data);
    for (std::size_t i = 0; i < count; ++i, bytes += width)
        std::reverse(bytes, bytes + width);
}

bool daReadInt(std::FILE *file, bool swapped, std::uint32_t &value) {
    if (std::fread(&value, 4, 1, file) != 1)
        return false;
    if (swapped)
        daSwapEach(&value, 4, 1);
    return true;
}

void daSkipMarker(std::FILE *file, bool markers) {
    if (markers)
        fseeko(file, 4, SEEK_CUR);
}

enum class daFieldRead { ok, shortRead, badWidth, noMemory };

// `count` numbers of `width` bytes, each handed to `store` (index, bytes in
// the machine's order), converted a chunk at a time.
template <class Store>
daFieldRead daReadConverted(std::FILE *file, std::size_t width, std::size_t count, bool swapped,
                            Store store) {
    std::unique_ptr<unsigned char[]> chunk(
        new (std::nothrow) unsigned char[std::min(count, kDaStepChunk) * width]);
    if (!chunk && count)
        return daFieldRead::noMemory;
    for (std::size_t done = 0; done < count;) {
        const std::size_t n = std::min(kDaStepChunk, count - done);
        if (std::fread(chunk.get(), width, n, file) != n)
            return daFieldRead::shortRead;
        if (swapped)
            daSwapEach(chunk.get(), width, n);
        for (std::size_t i = 0; i < n; ++i)
            store(done + i, chunk.get() + i * width);
        done += n;
    }
    return daFieldRead::ok;
}

daFieldRead daReadFlagBytes(std::FILE *file, unsigned char *flags, std::size_t count, int width,
                            bool swapped) {
    if (width == 1)
        return std::fread(flags, 1, count, file) == count ? daFieldRead::ok
                                                          : daFieldRead::shortRead;
    if (width == 2)
        return daReadConverted(file, 2, count, swapped, [flags](std::size_t i, const void *at) {
            std::uint16_t v;
            std::memcpy(&v, at, 2);
            flags[i] = static_cast<unsigned char>(v & 0xFF);
        });
    if (width == 4)
        return daReadConverted(file, 4, count, swapped, [flags](std::size_t i, const void *at) {
            std::uint32_t v;
            std::memcpy(&v, at, 4);
            flags[i] = static_cast<unsigned char>(v & 0xFF);
        });
    return daFieldRead::badWidth;
}

daFieldRead daReadValues(std::FILE *file, float *values, std::size_t count, int floatSize,
                         bool swapped) {
    if (floatSize == 4) {
        if (std::fread(values, 4, count, file) != count)
            return daFieldRead::shortRead;
        if (swapped)
            daSwapEach(values, 4, count);
        return daFieldRead::ok;
    }
    if (floatSize == 8)
        return daReadConverted(file, 8, count, swapped, [values](std::size_t i, const void *at) {
            double v;
            std::memcpy(&v, at, 8);
            values[i] = static_cast<float>(v);
        });
    return daFieldRead::badWidth;
}

daFieldRead daReadValues(std::FILE *file, Pt3d *vectors, std::size_t count, int floatSize,
                         bool swapped) {
    auto component = [vectors](std::size_t i) -> double & {
        Pt3d &v = vectors[i / 3];
        return i % 3 == 0 ? v.x : (i % 3 == 1 ? v.y : v.z);
    };
    if (floatSize == 4)
        return daReadConverted(file, 4, count * 3, swapped, [&](std::size_t i, const void *at) {
            float v;
            std::memcpy(&v, at, 4);
            component(i) = v;
        });
    if (floatSize == 8)
        return daReadConverted(file, 8, count * 3, swapped, [&](std::size_t i, const void *at) {
            double v;
            std::memcpy(&v, at, 8);
            component(i) = static_cast<float>(v);
        });
    return daFieldRead::badWidth;
}

// The texts of the two step readers.
struct daStepTexts {
    const char *routine;
    bool silentStatusAtEnd;
    const char *timeFloat;
    const char *timeDouble;
    const char *flags;
    const char *valuesFloat;
    const char *valuesDouble;
};

const daStepTexts kDaScalarTexts = {
    "daReadBinaryScalarTimestep",
    true,
    "A premature end of file was found when reading your dataset.  INFO: Error reading scalar "
    "binary file, (timestep).",
    "A premature end of file was found when reading your dataset.  INFO: Error reading scalar "
    "binary file, (timestep)",
    "A premature end of file was found when reading your dataset. INFO: Error reading scalar "
    "binary file (activearray)",
    "A premature end of file was found when reading your dataset. INFO: Error reading scalar "
    "binary file, (floatarray)",
    "A premature end of file was found when reading your dataset. INFO: Error reading scalar "
    "binary file, (floatarray)"};

const daStepTexts kDaVectorTexts = {
    "daReadBinaryVectorTimestep",
    false,
    "A premature end of file was found when reading your dataset.  INFO: Error reading vector "
    "binary file, (timestep)",
    "A premature end of file was found when reading your dataset.  INFO: Error reading vector "
    "binary file, (timestep)",
    "A premature end of file was found when reading your dataset. INFO: Error reading vector "
    "binary file (activearray)",
    "A premature end of file was found when reading your dataset. INFO: Error reading vector "
    "binary file, (vector)",
    "A premature end of file was found when reading your dataset. INFO: Error reading vector "
    "binary file, (doublevector)"};

// False after the field's message.
bool daFieldDone(daFieldRead result, const daStepTexts &texts, const char *shortText,
                 const char *what) {
    switch (result) {
    case daFieldRead::ok:
        return true;
    case daFieldRead::shortRead:
        daStepError(shortText);
        return false;
    case daFieldRead::badWidth:
        daStepWarning(std::string(what) + " not supported in " + texts.routine);
        return false;
    case daFieldRead::noMemory:
        gnReportOutOfMemory(texts.routine);
        return false;
    }
    return false;
}

template <class Value>
std::int64_t daReadTimestep(std::FILE *file, float &time, Value *values,
                            std::unique_ptr<unsigned char[]> &flags,
                            const daBinaryDatasetLayout &layout, int valueCount, int flagCount,
                            const daStepTexts &texts) {
    if (!file || valueCount < 0 || flagCount < 0)
        return 0;
    const std::int64_t start = ftello(file);
    if (start < 0)
        return 0;
    daSkipMarker(file, layout.markers);
    if (layout.version == 3000) {
        unsigned char status[4] = {};
        if (layout.flagSize != 1 && layout.flagSize != 2 && layout.flagSize != 4) {
            daStepWarning(std::string("sizeflag not supported in ") + texts.routine);
            return 0;
        }
        if (std::fread(status, static_cast<std::size_t>(layout.flagSize), 1, file) != 1) {
            if (!texts.silentStatusAtEnd || !std::feof(file))
                daStepError("Error reading from binary file (STAT flag)");
            return 0;
        }
        // The low-order byte decides, which lies last in the other byte order.
        const unsigned char low = layout.swapped ? status[layout.flagSize - 1] : status[0];
        flags.reset();
        if (low) {
            flags.reset(new (std::nothrow) unsigned char[static_cast<std::size_t>(flagCount)]);
            if (!flags && flagCount) {
                gnReportOutOfMemory(texts.routine);
                return 0;
            }
        }
    }
    const bool timeIsDouble = layout.floatSize == 8;
    if (layout.floatSize != 4 && !timeIsDouble) {
        daStepWarning(std::string("sizefloat not supported in ") + texts.routine);
        return 0;
    }
    const daFieldRead timeRead = daReadValues(file, &time, 1, layout.floatSize, layout.swapped);
    if (timeRead != daFieldRead::ok) {
        if (!std::feof(file))
            daFieldDone(timeRead, texts, timeIsDouble ? texts.timeDouble : texts.timeFloat,
                        "sizefloat");
        return 0;
    }
    daSkipMarker(file, layout.markers);
    if (flags) {
        daSkipMarker(file, layout.markers);
        if (!daFieldDone(daReadFlagBytes(file, flags.get(), static_cast<std::size_t>(flagCount),
                                         layout.flagSize, layout.swapped),
                         texts, texts.flags, "sizeflag"))
            return 0;
        daSkipMarker(file, layout.markers);
    }
    daSkipMarker(file, layout.markers);
    if (!daFieldDone(daReadValues(file, values, static_cast<std::size_t>(valueCount),
                                  layout.floatSize, layout.swapped),
                     texts, timeIsDouble ? texts.valuesDouble : texts.valuesFloat, "sizefloat"))
        return 0;
    daSkipMarker(file, layout.markers);
    return start;
}

bool daHeaderField(std::FILE *file, bool swapped, std::uint32_t &value, const char *field) {
    if (daReadInt(file, swapped, value))
        return true;
    daStepError(std::string("Error reading from binary file (") + field + ")");
    return false;
}

bool daFloatSizeAccepted(int size, const std::string &badSizeText) {
    if (size == 4 || size == 8)
        return true;
    if (size == 16)
        daStepWarning(
            "File contains 16 byte floating point numbers. Not supported on this machine");
    else
        daStepError(badSizeText);
    return false;
}

bool daFlagSizeAccepted(int size) { return size == 1 || size == 2 || size == 4; }

} // namespace

bool daiReadBinaryDatasetHeader(std::FILE *file, const std::string &fileName,
                                daBinaryDatasetLayout &layout) {
    layout = daBinaryDatasetLayout();
    if (!file)
        return false;
    std::rewind(file);
    std::uint32_t first = 0;
    if (!daHeaderField(file, false, first, "version"))
        return false;
    // Compared unsigned: a swapped 3000 has its high bit set.
    layout.swapped = first >= 65536;
    if (layout.swapped)
        daSwapEach(&first, 4, 1);
    if (first == 16 || first == 20) {
        layout.markers = true;
        if (!daHeaderField(file, layout.swapped, first, "version"))
            return false;
    }
    layout.version = static_cast<int>(first);
    std::uint32_t value = 0;
    if (layout.version == 1000 || layout.version == 2000) {
        if (!daHeaderField(file, layout.swapped, value, "numnodes"))
            return false;
        layout.valueCount = static_cast<int>(value);
        if (!daHeaderField(file, layout.swapped, value, "tempactiveflag"))
            return false;
        layout.activity = (value & 0xFF) != 0;
        if (!daHeaderField(file, layout.swapped, value, "sizefloat"))
            return false;
        layout.floatSize = static_cast<int>(value);
        if (!daHeaderField(file, layout.swapped, value, "sizeflag"))
            return false;
        layout.flagSize = static_cast<int>(value);
        if (!daFloatSizeAccepted(layout.floatSize,
                                 "Error reading binary file " + fileName + ", (sizefloat is " +
                                     std::to_string(layout.floatSize) + ", should be 4, 8 or 16)"))
            return false;
        if (layout.activity && !daFlagSizeAccepted(layout.flagSize)) {
            daStepError("Error reading binary file, (sizeflag is " +
                        std::to_string(layout.flagSize) + ", should be 1, 2, or 4)");
            return false;
        }
    } else if (layout.version == 3000) {
        if (!daHeaderField(file, layout.swapped, value, "boguscard") ||
            !daHeaderField(file, layout.swapped, value, "objecttype"))
            return false;
        layout.objectType = static_cast<int>(value);
        if (!daHeaderField(file, layout.swapped, value, "boguscard") ||
            !daHeaderField(file, layout.swapped, value, "sizefloat"))
            return false;
        layout.floatSize = static_cast<int>(value);
        if (!daHeaderField(file, layout.swapped, value, "boguscard") ||
            !daHeaderField(file, layout.swapped, value, "sizeflag"))
            return false;
        layout.flagSize = static_cast<int>(value);
        if (!daFloatSizeAccepted(layout.floatSize,
                                 "Error reading binary file header, (sizefloat is " +
                                     std::to_string(layout.floatSize) + ", should be 4, 8 or 16)"))
            return false;
        if (!daFlagSizeAccepted(layout.flagSize)) {
            daStepError("Error reading binary file header, (sizeflag is " +
                        std::to_string(layout.flagSize) + ", should be 1, 2, or 4)");
            return false;
        }
    } else {
        daStepError("Error reading binary file. (It does not appear to be a recognizable format)");
        return false;
    }
    daSkipMarker(file, layout.markers);
    return true;
}

std::int64_t daReadBinaryScalarTimestep(std::FILE *file, float &time, float *values,
                                        std::unique_ptr<unsigned char[]> &flags,
                                        const daBinaryDatasetLayout &layout, int valueCount,
                                        int flagCount) {
    return daReadTimestep(file, time, values, flags, layout, valueCount, flagCount, kDaScalarTexts);
}

std::int64_t daReadBinaryVectorTimestep(std::FILE *file, float &time, Pt3d *vectors,
                                        std::unique_ptr<unsigned char[]> &flags,
                                        const daBinaryDatasetLayout &layout, int vectorCount,
                                        int flagCount) {
    return daReadTimestep(file, time, vectors, flags, layout, vectorCount, flagCount,
                          kDaVectorTexts);
}
