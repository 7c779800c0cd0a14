#include "Shared1/util/ProductVersion.h"

#include "BuildTexts.h"
#include "Shared1/dataio/NumberScan.h"

#include <atomic>
#include <cstdio>
#include <sstream>

namespace zyl {

ProductVersion::ProductVersion()
    : ProductVersion(yvd_build::kVersionMajor, yvd_build::kVersionMinor, yvd_build::kVersionBuild) {
}

namespace {
std::atomic<int> g_currentProductCode{0};
} // namespace

ProductVersion::ProductVersion(int productCode) : ProductVersion() {
    g_currentProductCode = productCode;
}

int GetCurrentProductCode() { return g_currentProductCode; }

ProductVersion::ProductVersion(int major, int minor, int build)
    : m_impl(std::make_shared<const Impl>(Impl{{major, minor, build}})) {}

ProductVersion::ProductVersion(const std::string &text) {
    std::vector<int> numbers = {0, 0, 0};
    std::size_t start = 0;
    for (int &number : numbers) {
        const std::size_t dot = text.find('.', start);
        const std::string piece = text.substr(start, dot == std::string::npos ? dot : dot - start);
        std::int64_t value = 0;
        if (daiScanInteger(piece.data(), piece.data() + piece.size(), value))
            number = static_cast<int>(value);
        if (dot == std::string::npos)
            break;
        start = dot + 1;
    }
    m_impl = std::make_shared<const Impl>(Impl{std::move(numbers)});
}

std::string ProductVersion::Joined(std::size_t count, bool bits64) const {
    std::string text;
    for (std::size_t i = 0; i < count && i < m_impl->m_numbers.size(); ++i) {
        if (i)
            text += '.';
        text += std::to_string(m_impl->m_numbers[i]);
    }
    return bits64 ? text + " (64-bit)" : text;
}

std::string ProductVersion::GetString(bool bits64) const {
    return Joined(m_impl->m_numbers.size(), bits64);
}
std::string ProductVersion::GetStringUpToMinor(bool bits64) const { return Joined(2, bits64); }
std::string ProductVersion::GetStringUpToMajor(bool bits64) const { return Joined(1, bits64); }

int ProductVersion::Number(std::size_t index) const {
    return index < m_impl->m_numbers.size() ? m_impl->m_numbers[index] : -1;
}
int ProductVersion::GetMajorInt() const { return Number(0); }
int ProductVersion::GetMinorInt() const { return Number(1); }
int ProductVersion::GetBuildInt() const { return Number(2); }

bool operator<(const ProductVersion &a, const ProductVersion &b) {
    for (std::size_t i = 0; i < 3; ++i)
        if (a.Number(i) != b.Number(i))
            return a.Number(i) < b.Number(i);
    return false;
}

bool operator==(const ProductVersion &a, const ProductVersion &b) {
    return a.m_impl->m_numbers == b.m_impl->m_numbers;
}

std::string GetBuildDateString() { return __DATE__; }

void GetBuildDate(int &year, int &month, int &day) {
    ParseBuildDate(GetBuildDateString(), year, month, day);
}

void ParseBuildDate(const std::string &text, int &year, int &month, int &day) {
    static const char *const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::istringstream in(text);
    std::string word;
    year = month = day = 0;
    in >> word >> day >> year;
    month = 0;
    for (int i = 0; i < 12; ++i)
        if (word == kMonths[i])
            month = i + 1;
}

std::string FormatYearMonthDay(int year, int month, int day) {
    char text[40];
    std::snprintf(text, sizeof text, "%d-%02d-%02d", year, month, day);
    return text;
}

} // namespace zyl
