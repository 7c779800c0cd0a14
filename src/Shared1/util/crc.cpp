#include "Shared1/util/crc.h"

#include "Shared1/filesystem/NativePath.h"

#include <zlib.h>

#include <fstream>
#include <stdexcept>

namespace zyl {

std::uint32_t CheckSumCRC32::Compute(const char *data, const int &size) const {
    if (!data || size <= 0)
        return 0;
    return static_cast<std::uint32_t>(
        crc32(0L, reinterpret_cast<const Bytef *>(data), static_cast<uInt>(size)));
}

std::uint32_t CheckSumChars(const char &first, int size) {
    return CheckSumCRC32().Compute(&first, size);
}

std::uint32_t CheckSumFile(const char *path) {
    std::filesystem::path native;
    std::ifstream in;
    if (path && zyl_filesystem::NativePath(path, native))
        in.open(native, std::ios::binary);
    if (!in.is_open())
        throw std::runtime_error("stream is not open");
    uLong crc = crc32(0L, Z_NULL, 0);
    char block[512];
    while (in) {
        in.read(block, sizeof block);
        crc = crc32(crc, reinterpret_cast<const Bytef *>(block), static_cast<uInt>(in.gcount()));
    }
    if (in.bad())
        throw std::runtime_error("stream is not open");
    return static_cast<std::uint32_t>(crc);
}

} // namespace zyl
