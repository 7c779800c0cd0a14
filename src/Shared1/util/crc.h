#pragma once

#include <cstdint>

// CRC-32 of zlib, PKZIP and Ethernet (reflected polynomial 0xEDB88320), so a
// text or a file can be recognised again by a number.
namespace zyl {

// A checksum policy that callers hold by reference.
class CheckSumCRC32 {
  public:
    virtual ~CheckSumCRC32() = default;
    // A negative size counts as none.
    virtual std::uint32_t Compute(const char *data, const int &size) const;
};

// The CRC of the size characters that begin at first.
std::uint32_t CheckSumChars(const char &first, int size);

// The CRC of a file's whole content; path is in the system's form. Throws
// std::runtime_error "stream is not open" when the file cannot be read.
std::uint32_t CheckSumFile(const char *path);

} // namespace zyl
