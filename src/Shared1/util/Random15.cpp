#include "Shared1/util/Random15.h"

#include <cstdint>

namespace zyl::util {

namespace {

std::uint32_t &State() {
    static std::uint32_t state = 1;
    return state;
}

} // namespace

int Rand15() {
    std::uint32_t &x = State();
    x = x * 214013u + 2531011u;
    return static_cast<int>((x >> 16) & 0x7FFFu);
}

void SeedRand15(unsigned seed) { State() = seed; }

} // namespace zyl::util
