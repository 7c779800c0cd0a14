#include "Shared1/dataio/StreamUtilities.h"

#include <algorithm>
#include <cstring>
#include <sys/types.h>

bool daFileSeek(FILE *f, std::int64_t offset, int origin) {
    return fseeko(f, static_cast<off_t>(offset), origin) == 0;
}

std::int64_t daFileTell(FILE *f) { return static_cast<std::int64_t>(ftello(f)); }

std::int64_t daFileSize(FILE *f) {
    const off_t position = ftello(f);
    if (position < 0)
        return 0;
    if (fseeko(f, 0, SEEK_END) != 0)
        return 0;
    const off_t size = ftello(f);
    fseeko(f, position, SEEK_SET);
    return size < 0 ? 0 : static_cast<std::int64_t>(size);
}

std::int64_t daFileProgress(FILE *f, std::int64_t size, double *fraction) {
    const std::int64_t position = daFileTell(f);
    if (position != 0)
        *fraction = static_cast<double>(position) / static_cast<double>(size);
    return position;
}

int daReadBinaryReal(FILE *f, bool swapBytes, bool eightBytes, double *value) {
    unsigned char bytes[8];
    const std::size_t length = eightBytes ? 8 : 4;
    if (std::fread(bytes, 1, length, f) != length)
        return 0;
    if (swapBytes)
        std::reverse(bytes, bytes + length);
    if (eightBytes) {
        std::memcpy(value, bytes, 8);
    } else {
        float single;
        std::memcpy(&single, bytes, 4);
        *value = single;
    }
    return 1;
}

int daIsBinaryFile(const char *path) {
    FILE *f = std::fopen(path, "rb");
    if (!f)
        return -1;
    unsigned char bytes[50];
    const std::size_t count = std::fread(bytes, 1, sizeof bytes, f);
    std::fclose(f);
    return std::memchr(bytes, 0, count) ? 1 : 0;
}
