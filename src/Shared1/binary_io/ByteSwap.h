#pragma once

#include <cstdint>

namespace zyl {

// Byte-order turns for fields stored in the other byte order; the caller
// decides from the file's own marks when to use them.
uint32_t ByteSwap32(uint32_t a_value);
uint16_t ByteSwap16(uint16_t a_value);
float ByteSwapFloat(float a_value);
double ByteSwapDouble(double a_value);
// 16-byte reals of the other byte order are not turned: readers store 0.0.
double ByteSwapReal16();
// Reverses the first a_count bytes of the buffer in place; nothing for a
// count of 0 or less.
void ReverseBytes(void *a_buffer, int a_count);

} // namespace zyl
