#pragma once

#include <memory>
#include <string>
#include <vector>

namespace zyl {

// A version number: major, minor and build. Copies share their numbers,
// which never change after construction.
class ProductVersion {
  public:
    // The running program's version.
    ProductVersion();
    // The running program's version, made for the product with that code,
    // which becomes the current product code.
    explicit ProductVersion(int productCode);
    ProductVersion(int major, int minor, int build);
    // "8.1.2": up to three numbers split at "."; a piece that does not start
    // with a number, or a missing piece, counts 0.
    explicit ProductVersion(const std::string &text);

    // All numbers joined by "."; with bits64, followed by " (64-bit)".
    std::string GetString(bool bits64) const;
    std::string GetStringUpToMinor(bool bits64) const;
    std::string GetStringUpToMajor(bool bits64) const;

    // -1 when the version has no such number.
    int GetMajorInt() const;
    int GetMinorInt() const;
    int GetBuildInt() const;

    friend bool operator<(const ProductVersion &a, const ProductVersion &b);
    friend bool operator==(const ProductVersion &a, const ProductVersion &b);

  private:
    struct Impl {
        std::vector<int> m_numbers;
    };
    std::string Joined(std::size_t count, bool bits64) const;
    int Number(std::size_t index) const;

    std::shared_ptr<const Impl> m_impl;
};

// The code of the product the running program was last made a version for
// (0 until then); the product-name text reads it.
int GetCurrentProductCode();

// The date the program was built, as the compiler writes it ("Jun  4 2018").
std::string GetBuildDateString();
// The build date as numbers; a month word that is not one of the twelve
// English abbreviations gives month 0.
void GetBuildDate(int &year, int &month, int &day);
// Parses a date text of the compiler's form.
void ParseBuildDate(const std::string &text, int &year, int &month, int &day);
// "2018-06-04".
std::string FormatYearMonthDay(int year, int month, int day);

} // namespace zyl
