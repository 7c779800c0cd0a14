#include "shared/xyseries/xySeriesText.h"

#include "Shared1/dataio/LineReaders.h"
#include "Shared1/num_util/NumberToString.h"
#include "shared/datasets/ParseDateText.h"
#include "shared/general/gen_dates_times.h"
#include "shared/general/gnProgressBar.h"
#include "shared/xyseries/TimeSeriesDatabase.h"
#include "shared/xyseries/xySeries.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

namespace {

std::vector<std::string> xyLineTokens(const std::string &a_line) {
    std::vector<std::string> tokens;
    const auto isSeparator = [](char c) {
        return c == ' ' || c == ',' || c == '\t' || c == '\r' || c == '\n';
    };
    size_t at = 0;
    while (at < a_line.size()) {
        if (isSeparator(a_line[at])) {
            ++at;
        } else if (a_line[at] == '"') {
            const size_t close = a_line.find('"', at + 1);
            const size_t end = close == std::string::npos ? a_line.size() : close;
            tokens.push_back(a_line.substr(at + 1, end - at - 1));
            at = end + 1;
        } else {
            size_t end = at;
            while (end < a_line.size() && !isSeparator(a_line[end]))
                ++end;
            tokens.push_back(a_line.substr(at, end - at));
            at = end;
        }
    }
    return tokens;
}

std::string xyTrimmed(const std::string &a_text) {
    const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    const auto first = std::find_if_not(a_text.begin(), a_text.end(), blank);
    const auto last = std::find_if_not(a_text.rbegin(), a_text.rend(), blank).base();
    return first < last ? std::string(first, last) : std::string();
}

std::string xyLowered(std::string a_text) {
    for (char &c : a_text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return a_text;
}

bool xyParseNumber(const std::string &a_token, double &a_value) {
    if (a_token.empty())
        return false;
    char *end = nullptr;
    a_value = std::strtod(a_token.c_str(), &end);
    return *end == '\0';
}

// The tokens of a line read one after the other; a missing or non-numeric
// value fails the line.
class XyTokenCursor {
  public:
    explicit XyTokenCursor(std::vector<std::string> a_tokens, size_t a_start = 0)
        : m_tokens(std::move(a_tokens)), m_next(a_start) {}

    bool Real(double &a_value) {
        return m_next < m_tokens.size() && xyParseNumber(m_tokens[m_next++], a_value);
    }
    // Integers go through the number reader, truncated toward zero.
    bool Integer(int &a_value) {
        double value = 0;
        if (!Real(value) || !std::isfinite(value) || std::fabs(value) > 2e9)
            return false;
        a_value = static_cast<int>(value);
        return true;
    }
    bool Text(std::string &a_value) {
        if (m_next >= m_tokens.size())
            return false;
        a_value = m_tokens[m_next++];
        return true;
    }
    bool Skip(int a_count) {
        double ignored = 0;
        for (int i = 0; i < a_count; ++i)
            if (!Real(ignored))
                return false;
        return true;
    }

  private:
    std::vector<std::string> m_tokens;
    size_t m_next;
};

// What a "reftime" line sets; each line starts from the last one's values.
struct XyReferenceTime {
    int year = 1899;
    int month = 1;
    double day = 1.0;
    int hour = 0;
    int minute = 0;
    double second = 0;
    COleDateTime date = COleDateTime(0.0);
    COleDateTime time = COleDateTime(0.0);
};

XyReferenceTime &xyReferenceTime() {
    static XyReferenceTime reference;
    return reference;
}

bool xyIsLeapYear(int a_year) {
    return (a_year % 4 == 0 && a_year % 100 != 0) || a_year % 400 == 0;
}

// A fraction of a day (or of an hour, below) spread down to the smaller units.
void xySpreadHours(double a_fraction, XyReferenceTime &a_reference) {
    const double hours = a_fraction * 24;
    a_reference.hour = static_cast<int>(hours);
    const double minutes = (hours - a_reference.hour) * 60;
    a_reference.minute = static_cast<int>(minutes);
    a_reference.second = (minutes - a_reference.minute) * 60;
}

void xySpreadMinutes(double a_fraction, XyReferenceTime &a_reference) {
    const double minutes = a_fraction * 60;
    a_reference.minute = static_cast<int>(minutes);
    a_reference.second = (minutes - a_reference.minute) * 60;
}

// Splits a decimal year into month and (decimal) day of the month.
void xySplitDecimalYear(double a_decimalYear, XyReferenceTime &a_reference) {
    static constexpr int kMonthEnds[] = {31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    a_reference.year = static_cast<int>(a_decimalYear);
    const bool leap = xyIsLeapYear(a_reference.year);
    const double dayOfYear = (a_decimalYear - a_reference.year) * (leap ? 366 : 365);
    int month = 12;
    int before = 0;
    for (int m = 0; m < 11; ++m) {
        const int end = kMonthEnds[m] + (leap && m >= 1 ? 1 : 0);
        if (end - dayOfYear > 0.000001) {
            month = m + 1;
            break;
        }
        before = end;
    }
    a_reference.month = month;
    // Days count from 1, so the first day of a month is a valid date.
    const double day = dayOfYear - before + 1;
    a_reference.day = std::floor(day);
    xySpreadHours(day - a_reference.day, a_reference);
}

// "reftime" unit form values...: the values read stop at the first missing one.
void xyReadReferenceTime(XyTokenCursor &a_cursor) {
    XyReferenceTime &reference = xyReferenceTime();
    std::string unit;
    std::string form;
    a_cursor.Text(unit); // the unit of the x values is not kept
    a_cursor.Text(form);
    const char letter = form.empty() ? 'd' : static_cast<char>(std::tolower(form[0]));
    [&] {
        double real = 0;
        if (letter == 'y') {
            if (a_cursor.Real(real))
                xySplitDecimalYear(real, reference);
            return;
        }
        if (!a_cursor.Integer(reference.year) || !a_cursor.Integer(reference.month))
            return;
        if (letter != 'h' && letter != 'm' && letter != 's') {
            if (a_cursor.Real(real)) {
                reference.day = std::floor(real);
                xySpreadHours(real - reference.day, reference);
            }
            return;
        }
        int day = 0;
        if (!a_cursor.Integer(day))
            return;
        reference.day = day;
        if (letter == 'h') {
            if (a_cursor.Real(real)) {
                reference.hour = static_cast<int>(real);
                xySpreadMinutes(real - reference.hour, reference);
            }
            return;
        }
        if (!a_cursor.Integer(reference.hour))
            return;
        if (letter == 'm') {
            if (a_cursor.Real(real)) {
                reference.minute = static_cast<int>(real);
                reference.second = (real - reference.minute) * 60;
            }
            return;
        }
        if (a_cursor.Integer(reference.minute))
            a_cursor.Real(reference.second);
    }();
    reference.date = COleDateTime();
    reference.date.SetDate(reference.year, reference.month, static_cast<int>(reference.day));
    reference.time = COleDateTime();
    reference.time.SetDateTime(1899, 12, 30, reference.hour, reference.minute,
                               static_cast<int>(reference.second));
}

// One series block after its header: the points and the header's values.
struct XyBlock {
    int fileId = 0;
    int count = 0;
    std::string name;
    std::vector<double> x;
    std::vector<double> y;
    bool dateForm = false;
};

bool xyReadDateOrNumber(const std::string &a_token, double &a_value) {
    COleDateTime date;
    if (fnParseDateText(date, a_token)) {
        a_value = date.m_dt;
        return true;
    }
    return xyParseNumber(a_token, a_value);
}

// The n point lines of a block; an empty or short line is an error.
bool xyReadPointLines(std::FILE *a_file, XyBlock &a_block, bool a_generatedX, double a_x0,
                      double a_dx, double a_growth) {
    std::string line;
    double step = a_dx;
    for (int i = 0; i < a_block.count; ++i) {
        if (!daReadLine(line, a_file))
            return false;
        line = xyTrimmed(line);
        if (line.empty())
            return false;
        XyTokenCursor cursor(xyLineTokens(line));
        double x = 0;
        double y = 0;
        if (a_generatedX) {
            if (!cursor.Real(y))
                return false;
            x = i == 0 ? a_x0 : a_block.x.back() + step;
            if (i > 0)
                step *= 1 + a_growth;
        } else {
            if (i == 0)
                a_block.dateForm = line.find('"') != std::string::npos;
            std::string xToken;
            if (!cursor.Text(xToken) || !cursor.Real(y))
                return false;
            if (!(a_block.dateForm ? xyReadDateOrNumber(xToken, x) : xyParseNumber(xToken, x)))
                return false;
        }
        a_block.x.push_back(x);
        a_block.y.push_back(y);
    }
    return true;
}

// The header's values after its keyword, then its point lines.
bool xyReadBlock(std::FILE *a_file, const std::string &a_kind, XyTokenCursor &a_cursor,
                 XyBlock &a_block) {
    if (!a_cursor.Integer(a_block.fileId) || !a_cursor.Integer(a_block.count))
        return false;
    double x0 = 0;
    double dx = 0;
    double growth = 0;
    if (a_kind == "xy3" && !(a_cursor.Real(x0) && a_cursor.Real(dx) && a_cursor.Real(growth)))
        return false;
    // The three integers and the real before the name are not kept.
    if (a_kind != "xys" && !a_cursor.Skip(4))
        return false;
    if (!a_cursor.Text(a_block.name))
        return false;
    return xyReadPointLines(a_file, a_block, a_kind == "xy3", x0, dx, growth);
}

void xyStoreBlock(CTimeSeriesDatabase &a_database, const std::string &a_listName,
                  const XyBlock &a_block, std::vector<int> *a_ids) {
    const int id = a_database.reuseOnRead
                       ? xyStoreSeries(a_listName, a_block.x.data(), a_block.y.data(),
                                       a_block.count, a_block.name, 3, nullptr, &a_database)
                       : xyAddSeries(a_listName, a_block.x.data(), a_block.y.data(), a_block.count,
                                     a_block.name, &a_database);
    CTimeSeriesCurve *curve = a_database.FindCurve(id);
    curve->fileId = a_block.fileId;
    if (a_block.dateForm)
        curve->dateTime = true;
    if (a_ids)
        a_ids->push_back(id);
}

long xyFileSize(std::FILE *a_file) {
    const long here = std::ftell(a_file);
    std::fseek(a_file, 0, SEEK_END);
    const long size = std::ftell(a_file);
    std::fseek(a_file, here, SEEK_SET);
    return size;
}

std::string xyFormatValue(double a_value) {
    return zyl::NumberToStdString(a_value, -1, 0, NUM_MAX_DECIMALS);
}

} // namespace

bool CTimeSeriesDatabase::ReadXYSeries(std::FILE *a_file, const std::string &a_listName,
                                       bool a_progress, bool a_stopAfterOne,
                                       std::vector<int> *a_ids) {
    if (a_ids)
        a_ids->clear();
    if (!a_file)
        return false;
    const long start = std::ftell(a_file);
    gnProgressBar progress;
    const long size = a_progress ? xyFileSize(a_file) : 0;
    if (a_progress)
        progress.Begin("Reading XY series");
    bool error = false;
    bool endedOnSeries = false;
    std::string line;
    while (daReadLine(line, a_file)) {
        line = xyTrimmed(line);
        if (line.empty())
            continue;
        std::vector<std::string> tokens = xyLineTokens(line);
        const std::string kind = xyLowered(tokens.front());
        XyTokenCursor cursor(std::move(tokens), 1);
        bool stop = false;
        if (kind == "xys" || kind == "xy1" || kind == "xy2" || kind == "xy3") {
            XyBlock block;
            if (!xyReadBlock(a_file, kind, cursor, block)) {
                error = true;
                break;
            }
            endedOnSeries = block.count > 0;
            if (endedOnSeries) {
                xyStoreBlock(*this, a_listName, block, a_ids);
                stop = a_stopAfterOne;
            }
        } else if (kind == "reftime") {
            xyReadReferenceTime(cursor);
            endedOnSeries = false;
        } else {
            endedOnSeries = false;
            if (!a_progress) {
                if (kind != "lend")
                    std::fseek(a_file, start, SEEK_SET);
                break;
            }
        }
        if (a_progress && size > 0)
            progress.Update(std::min(1.0, static_cast<double>(std::ftell(a_file)) / size));
        if (stop)
            break;
    }
    if (a_progress)
        progress.Update(1.0);
    return !error && endedOnSeries;
}

bool CTimeSeriesDatabase::WriteXYSeries(std::FILE *a_file, int a_which, int a_id) const {
    if (!a_file || m_curves.empty())
        return false;
    const auto taken = [a_which, a_id](const CTimeSeriesCurve &curve) {
        return (a_which == 1 && curve.id == a_id) ||
               (a_which == 2 && (curve.options & CTimeSeriesCurve::kMarked)) || a_which == 3;
    };
    if (a_which == 1 && !FindCurve(a_id))
        return false;
    for (const auto &curve : m_curves) {
        if (!taken(*curve))
            continue;
        std::string text = "XYS ";
        text += std::to_string(curve->id);
        text += ' ';
        text += std::to_string(curve->NumPoints());
        text += " \"";
        text += curve->name;
        text += "\"\n";
        for (int i = 0; i < curve->NumPoints(); ++i) {
            if (curve->dateTime) {
                const COleDateTime date(curve->GetX(i));
                text += '"';
                text += gnFormatDateTime(&date, GN_DATE | GN_TIME).GetString();
                text += "\" ";
            } else {
                text += xyFormatValue(curve->GetX(i));
                text += ' ';
            }
            text += xyFormatValue(curve->GetY(i));
            text += '\n';
        }
        // One write per curve: its header and points go out together.
        if (std::fwrite(text.data(), 1, text.size(), a_file) != text.size())
            return false;
    }
    return true;
}

bool xyReadXYSeriesData(std::FILE *a_file, const std::string &a_listName, bool a_progress,
                        bool a_stopAfterOne, std::vector<int> *a_ids) {
    return CTimeSeriesDatabase::Instance()->ReadXYSeries(a_file, a_listName, a_progress,
                                                         a_stopAfterOne, a_ids);
}

bool xyWriteXYSeriesData(std::FILE *a_file, int a_which, int a_id) {
    return CTimeSeriesDatabase::Instance()->WriteXYSeries(a_file, a_which, a_id);
}

COleDateTime xyGetRefDate() { return xyReferenceTime().date; }

COleDateTime xyGetRefTime() { return xyReferenceTime().time; }
