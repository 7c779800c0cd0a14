#pragma once

#include <concepts>
#include <cstddef>
#include <cstdio>
#include <string>

// Printf-style formatting with arguments that carry their type, so that a
// conversion is brought into line with the argument it consumes instead of
// trusting the format. This is the one layer that writes numbers as the
// system's texts show them: exponents have at least three digits
// ("0.000000e+000"), and the result never depends on the process's locale.

// One argument. It only refers to the caller's value or text, which must
// outlive the call it is passed to.
class PrintfArg {
  public:
    enum Type : int {
        TYP_INT = 0,
        TYP_UINT = 2,
        TYP_FLOAT = 3,
        TYP_LONG_DOUBLE = 4,
        TYP_CHAR = 5,
        TYP_CONST_CHAR_PTR = 6,
        TYP_CONST_STRING_PTR = 7,
        TYP_CHAR_PTR = 8,
        TYP_STRING_PTR = 9
    };

    explicit PrintfArg(int value);
    explicit PrintfArg(unsigned int value);
    explicit PrintfArg(float value);
    explicit PrintfArg(double value);
    explicit PrintfArg(long double value);
    explicit PrintfArg(char value);
    explicit PrintfArg(const char *text);
    explicit PrintfArg(const std::string *text);
    explicit PrintfArg(char *text);
    explicit PrintfArg(std::string *text);

    Type GetType() const { return m_type; }

    // The argument formatted by one conversion, from its '%'
    // through its conversion letter.
    std::string Format(const std::string &spec) const;

    // The value as a '*' width or precision; false for a kind that is not an
    // integer.
    bool IntegerValue(long long &value) const;

  private:
    std::string FormatNumber(const std::string &spec) const;
    std::string FormatText(const std::string &spec) const;

    Type m_type;
    union {
        int m_int;
        unsigned int m_uint;
        double m_double;
        char m_char;
        const char *m_text;
        const std::string *m_string;
    };
};

// Replaces out by the formatted text and returns its length. A conversion
// without an argument (or a '*' without an integer argument) stays as
// written; surplus arguments are ignored.
int StringPrintf(std::string &out, const std::string &format, const PrintfArg *const *args,
                 int count);

template <std::same_as<PrintfArg>... Args>
int StringPrintf(std::string &out, const std::string &format, const Args &...args) {
    const PrintfArg *pointers[] = {&args..., nullptr};
    return StringPrintf(out, format, pointers, sizeof...(Args));
}

// Formats into destination, which holds size bytes: at most size - 1
// characters and a terminating zero are written. Returns the number of
// characters written.
int BufferPrintf(char *destination, std::size_t size, const std::string &format,
                 const PrintfArg *const *args, int count);

template <std::same_as<PrintfArg>... Args>
int BufferPrintf(char *destination, std::size_t size, const std::string &format,
                 const Args &...args) {
    const PrintfArg *pointers[] = {&args..., nullptr};
    return BufferPrintf(destination, size, format, pointers, sizeof...(Args));
}

// Writes the formatted text with fputs: the length of the text, or the
// negative result of fputs when the write fails.
int FilePrintf(std::FILE *file, const std::string &format, const PrintfArg *const *args, int count);

template <std::same_as<PrintfArg>... Args>
int FilePrintf(std::FILE *file, const std::string &format, const Args &...args) {
    const PrintfArg *pointers[] = {&args..., nullptr};
    return FilePrintf(file, format, pointers, sizeof...(Args));
}
