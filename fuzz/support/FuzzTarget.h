#pragma once
// What every fuzz target shares: libFuzzer's entry point, which each
// fuzz/<target>_fuzz.cpp defines, the target's private scratch folder and
// the checks of promises the sanitizers can't see.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

namespace yvd_fuzz {

// The process's own scratch folder, ending with "/": made once, mode 0700,
// under $TMPDIR (else /tmp), and removed with everything in it when the
// process ends normally. It is also the settings folder of the process
// ($XDG_CONFIG_HOME), so no target reads or writes the user's settings.
const std::string &Scratch();

// Writes the bytes to a file of that name in the scratch folder, replacing
// it, and returns its path.
std::string WriteScratchFile(const std::string &name, const uint8_t *data, size_t size);

// The input as text.
inline std::string_view Text(const uint8_t *data, size_t size) {
    return {reinterpret_cast<const char *>(data), size};
}

// Stops the process with a message: a fault the sanitizers don't see, such
// as a broken promise of the code under test.
[[noreturn]] void Fail(const char *what);

// Calls read while it succeeds. A reader of tokens that succeeds takes at
// least one character, so more successes than a line of `length`
// characters allows are a fault.
template <typename Read> void RepeatWhileTaking(size_t length, Read read) {
    for (size_t i = 0; read(); ++i)
        if (i > length + 1)
            Fail("a token reader succeeds without taking the line");
}

// Column ranges for the fixed-width readers: ordinary, reversed, from before
// the line, beyond any line and at the ends of the int range.
struct ColumnRange {
    int first, last;
};
inline constexpr ColumnRange kColumnRanges[] = {
    {0, 0}, {0, 9}, {3, 2}, {-1, 4}, {5, 200}, {INT_MAX - 1, INT_MAX}, {INT_MIN, -1}, {0, INT_MAX}};

} // namespace yvd_fuzz
