#include "Shared1/binary_io/FieldValueReaders.h"

#include "Shared1/num_util/NumberToString.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>

namespace zyl {

namespace {

template <class... Ts> struct Overloaded : Ts... { using Ts::operator()...; };
template <class... Ts> Overloaded(Ts...) -> Overloaded<Ts...>;

// A number text with optional surrounding blanks, the whole text used.
std::optional<double> ParseNumber(const std::string &a_text) {
    const size_t first = a_text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return std::nullopt;
    const size_t last = a_text.find_last_not_of(" \t");
    const char *begin = a_text.data() + first;
    const char *end = a_text.data() + last + 1;
    if (*begin == '+')
        ++begin;
    double value = 0.0;
    const auto [stop, error] = std::from_chars(begin, end, value);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

// Reals become integers rounded half to even; out of range fails.
std::optional<int> RoundHalfEvenToInt(double a_value) {
    if (!std::isfinite(a_value))
        return std::nullopt;
    const double rounded = std::nearbyint(a_value);
    if (rounded < std::numeric_limits<int>::min() || rounded > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(rounded);
}

std::string FormatReal(double a_value, int a_digits) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*G", a_digits, a_value);
    return text;
}

} // namespace

void VariantToDouble(const FieldValue &a_value, double &a_result) {
    // A 4-byte real passes through its decimal text, so 0.1f reads as 0.1.
    const std::optional<double> value = std::visit(
        Overloaded{[](std::monostate) -> std::optional<double> { return 0.0; },
                   [](int32_t v) -> std::optional<double> { return v; },
                   [](int64_t v) -> std::optional<double> { return static_cast<double>(v); },
                   [](float v) -> std::optional<double> {
                       return ParseNumber(FloatToCString(v).ToStdString());
                   },
                   [](double v) -> std::optional<double> { return v; },
                   [](const std::string &v) { return ParseNumber(v); }},
        a_value);
    a_result = value.value_or(0.0);
}

void VariantToInt(const FieldValue &a_value, int &a_result) {
    const std::optional<int> value =
        std::visit(Overloaded{[](std::monostate) -> std::optional<int> { return 0; },
                              [](int32_t v) -> std::optional<int> { return v; },
                              [](int64_t v) -> std::optional<int> {
                                  if (v < std::numeric_limits<int>::min() ||
                                      v > std::numeric_limits<int>::max())
                                      return std::nullopt;
                                  return static_cast<int>(v);
                              },
                              [](float v) { return RoundHalfEvenToInt(v); },
                              [](double v) { return RoundHalfEvenToInt(v); },
                              [](const std::string &v) -> std::optional<int> {
                                  const std::optional<double> number = ParseNumber(v);
                                  return number ? RoundHalfEvenToInt(*number) : std::nullopt;
                              }},
                   a_value);
    a_result = value.value_or(0);
}

void VariantToString(const FieldValue &a_value, std::string &a_result) {
    a_result = std::visit(Overloaded{[](std::monostate) { return std::string(); },
                                     [](int32_t v) { return std::to_string(v); },
                                     [](int64_t v) { return std::to_string(v); },
                                     [](float v) { return FormatReal(v, 7); },
                                     [](double v) { return FormatReal(v, 15); },
                                     [](const std::string &v) { return v; }},
                          a_value);
}

} // namespace zyl
