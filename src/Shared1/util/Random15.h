#pragma once

// The program's one random generator: x = x * 214013 + 2531011 (mod 2^32),
// giving (x >> 16) & 0x7FFF, so that a seed repeats the same series on
// every machine. Process-wide; the seed is 1 until set.
namespace zyl::util {

constexpr int kRand15Max = 32767;

// The next number, 0 to 32767.
int Rand15();
void SeedRand15(unsigned seed);

} // namespace zyl::util
