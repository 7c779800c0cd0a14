#include "Shared1/dataio/LineTokenReaders.h"

#include "Shared1/dataio/ETextParse.h"
#include "Shared1/dataio/NumberScan.h"
#include "Shared1/dataio/ioexception.h"

#include <climits>
#include <cmath>
#include <string_view>

int daThrowExceptions = 0;

namespace {

enum class Outcome { Ok, NoText, NoCloseQuote, NotANumber };

struct NameScan {
    Outcome outcome;
    std::string_view token;
    // What a read removes from the front of the line: on success through the
    // white space after the token; after "no text found" the whole line;
    // after "no close quote" the leading white space and the opening quote.
    std::size_t consumed;
};

// Scans the next token from the start of the line without changing it, so
// that every reader pays only for the text it consumes.
NameScan ScanName(std::string_view line) {
    const ETextParse &parse = ETextParse::Instance();
    std::size_t p = 0;
    const std::size_t n = line.size();
    while (p < n && parse.CharIsWhiteSpace(line[p]))
        ++p;
    if (p == n)
        return {Outcome::NoText, {}, n};
    std::string_view token;
    if (parse.CharIsDelimiter(line[p])) {
        const char quote = line[p++];
        const std::size_t close = line.find(quote, p);
        if (close == std::string_view::npos)
            return {Outcome::NoCloseQuote, {}, p};
        token = line.substr(p, close - p);
        p = close + 1;
    } else {
        const std::size_t first = p;
        while (p < n && !parse.CharIsWhiteSpace(line[p]))
            ++p;
        token = line.substr(first, p - first);
    }
    while (p < n && parse.CharIsWhiteSpace(line[p]))
        ++p;
    return {Outcome::Ok, token, p};
}

struct NumberScanResult {
    Outcome outcome;
    std::size_t consumed;
    double value;
};

NumberScanResult ScanNumber(std::string_view line) {
    const NameScan name = ScanName(line);
    if (name.outcome != Outcome::Ok)
        return {name.outcome, name.consumed, 0.0};
    double value = 0.0;
    if (daiScanDecimal(name.token.data(), name.token.data() + name.token.size(), value))
        return {Outcome::Ok, name.consumed, value};
    if (daiIsNaNWord(name.token))
        return {Outcome::Ok, name.consumed, 0.0};
    return {Outcome::NotANumber, 0, 0.0};
}

[[noreturn]] void Throw(Outcome outcome) {
    switch (outcome) {
    case Outcome::NoText:
        throw zyl::ioNoText();
    case Outcome::NoCloseQuote:
        throw zyl::ioNoCloseQuote();
    default:
        throw zyl::ioTextNotANumber();
    }
}

bool Throwing() { return daThrowExceptions == 1; }

int TruncateToInt(double value) {
    if (!(value > INT_MIN - 1.0))
        return INT_MIN;
    if (!(value < INT_MAX + 1.0))
        return INT_MAX;
    return static_cast<int>(value);
}

} // namespace

BOOL daReadNameFromLine(CString &line, CString &name) {
    name.Empty();
    const NameScan scan = ScanName(line.View());
    if (scan.outcome == Outcome::Ok)
        name = scan.token;
    line.Delete(0, static_cast<int>(scan.consumed));
    if (scan.outcome == Outcome::Ok)
        return 1;
    if (Throwing())
        Throw(scan.outcome);
    return 0;
}

bool daTryReadNameFromLine(CString &line, CString &name) {
    return daReadNameFromLine(line, name) != 0;
}

bool daReadStringFromLine(CString &line, std::string &name) {
    CString token;
    if (!daReadNameFromLine(line, token))
        return false;
    name = token.View();
    return true;
}

bool daReadNameFromLine(std::string &line, std::string &name) {
    const NameScan scan = ScanName(line);
    if (scan.outcome != Outcome::Ok && Throwing())
        Throw(scan.outcome);
    if (scan.outcome == Outcome::Ok)
        name = scan.token;
    line.erase(0, scan.consumed);
    return scan.outcome == Outcome::Ok;
}

BOOL daReadDoubleFromLine(CString &line, double &value) {
    const NumberScanResult scan = ScanNumber(line.View());
    if (scan.outcome == Outcome::Ok) {
        line.Delete(0, static_cast<int>(scan.consumed));
        value = scan.value;
        return 1;
    }
    if (Throwing()) {
        // The token reader has already taken its share when it throws.
        line.Delete(0, static_cast<int>(scan.consumed));
        Throw(scan.outcome);
    }
    return 0;
}

BOOL daReadRealFromLine(CString &line, double &value) { return daReadDoubleFromLine(line, value); }

bool daReadDoubleFromLine(std::string &line, double &value) {
    const NumberScanResult scan = ScanNumber(line);
    if (scan.outcome == Outcome::Ok) {
        line.erase(0, scan.consumed);
        value = scan.value;
        return true;
    }
    if (Throwing())
        Throw(scan.outcome);
    return false;
}

BOOL daReadIntFromLine(CString &line, int &value) {
    double number = 0.0;
    if (!daReadDoubleFromLine(line, number))
        return 0;
    value = TruncateToInt(number);
    return 1;
}

bool daReadIntFromLine(std::string &line, int &value) {
    double number = 0.0;
    if (!daReadDoubleFromLine(line, number))
        return false;
    value = TruncateToInt(number);
    return true;
}

BOOL daReadBoolFromLine(CString &line, bool &value) {
    int number = 0;
    if (!daReadIntFromLine(line, number))
        return 0;
    value = number != 0;
    return 1;
}

bool daReadBoolFromLine(std::string &line, bool &value) {
    int number = 0;
    if (!daReadIntFromLine(line, number))
        return false;
    value = number != 0;
    return true;
}
