#include "Shared1/binary_io/ByteSwap.h"

#include <algorithm>
#include <bit>

namespace zyl {

uint32_t ByteSwap32(uint32_t a_value) {
    return (a_value >> 24) | ((a_value >> 8) & 0x0000FF00u) | ((a_value << 8) & 0x00FF0000u) |
           (a_value << 24);
}

uint16_t ByteSwap16(uint16_t a_value) {
    return static_cast<uint16_t>((a_value >> 8) | (a_value << 8));
}

float ByteSwapFloat(float a_value) {
    return std::bit_cast<float>(ByteSwap32(std::bit_cast<uint32_t>(a_value)));
}

double ByteSwapDouble(double a_value) {
    const uint64_t bits = std::bit_cast<uint64_t>(a_value);
    const uint64_t swapped = (uint64_t(ByteSwap32(static_cast<uint32_t>(bits))) << 32) |
                             ByteSwap32(static_cast<uint32_t>(bits >> 32));
    return std::bit_cast<double>(swapped);
}

double ByteSwapReal16() { return 0.0; }

void ReverseBytes(void *a_buffer, int a_count) {
    if (a_count <= 0 || !a_buffer)
        return;
    unsigned char *bytes = static_cast<unsigned char *>(a_buffer);
    std::reverse(bytes, bytes + a_count);
}

} // namespace zyl
