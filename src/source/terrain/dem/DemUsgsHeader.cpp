#include "source/terrain/dem/DemUsgsHeader.h"

#include "Shared1/iso8211/sdtsModulePrefix.h"
#include "Shared1/latlon/ECoordinateSystemOld.h"
#include "shared/general/gen_messages.h"
#include "source/terrain/dem/DemFiles.h"
#include "source/terrain/dem/DemSdts.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace {

constexpr std::size_t kUsgsARecordLength = 892;

std::string_view TrimUsgsBlanks(std::string_view a_text) {
    const std::size_t first = a_text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    return a_text.substr(first, a_text.find_last_not_of(" \t\r\n") - first + 1);
}

// Characters a_first to a_last (1-based, both included) of the A record.
std::string_view UsgsField(const std::string &a_record, std::size_t a_first, std::size_t a_last) {
    if (a_first > a_record.size())
        return {};
    return std::string_view(a_record).substr(a_first - 1, a_last - a_first + 1);
}

struct UsgsSystem {
    std::int32_t kind;
    std::int32_t ellipsoid; // -1 keeps it
};

UsgsSystem UsgsSystemOf(int a_system, int a_datum) {
    const bool nad83 = a_datum == 4 || a_datum == 7;
    const bool clarke = a_datum == 5 || a_datum == 6;
    switch (a_system) {
    case 0:
        return a_datum == 2   ? UsgsSystem{1, 30}
               : a_datum == 3 ? UsgsSystem{1, 31}
               : nad83        ? UsgsSystem{3, 15}
               : clarke       ? UsgsSystem{1, 5}
                              : UsgsSystem{2, 5};
    case 1:
        return a_datum == 2   ? UsgsSystem{5, 30}
               : a_datum == 3 ? UsgsSystem{5, 31}
               : nad83        ? UsgsSystem{7, 15}
               : clarke       ? UsgsSystem{5, 5}
                              : UsgsSystem{6, 5};
    case 2:
        return a_datum == 1   ? UsgsSystem{9, 5}
               : a_datum == 3 ? UsgsSystem{11, 31}
               : nad83        ? UsgsSystem{10, 15}
               : clarke       ? UsgsSystem{11, 5}
                              : UsgsSystem{11, 30};
    default:
        return {0, -1};
    }
}

} // namespace

std::optional<double> dmiUsgsReal(std::string_view a_text) {
    std::string text(TrimUsgsBlanks(a_text));
    std::replace(text.begin(), text.end(), 'D', 'E');
    std::replace(text.begin(), text.end(), 'd', 'e');
    const char *first = text.c_str();
    if (*first == '+')
        ++first;
    double value = 0;
    const auto [end, error] = std::from_chars(first, text.c_str() + text.size(), value);
    if (error != std::errc() || end == first)
        return std::nullopt;
    return value;
}

std::optional<int> dmiUsgsInt(std::string_view a_text) {
    const std::string_view text = TrimUsgsBlanks(a_text);
    const char *first = text.data();
    const char *last = text.data() + text.size();
    if (first != last && *first == '+')
        ++first;
    int value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || end == first)
        return std::nullopt;
    return value;
}

int dmiReadUSGSDemHeader(const std::string &a_path, demheaderrec &a_header) {
    const DemFile file = dmiOpenFile(a_path, "rb");
    if (!file) {
        dmiShowMessage(gnMessageWarning, "Error opening " + a_path);
        return 0;
    }
    a_header.filePath = a_path;
    std::string record(kUsgsARecordLength, '\0');
    record.resize(std::fread(record.data(), 1, record.size(), file.get()));

    a_header.title = std::string(TrimUsgsBlanks(UsgsField(record, 1, 40)));
    const int system = dmiUsgsInt(UsgsField(record, 157, 162)).value_or(-1);
    const int zone = dmiUsgsInt(UsgsField(record, 163, 168)).value_or(0);
    a_header.groundUnitsCode = dmiUsgsInt(UsgsField(record, 529, 534)).value_or(0);
    a_header.elevUnitsCode = dmiUsgsInt(UsgsField(record, 535, 540)).value_or(0);
    double xs[4], ys[4];
    for (int corner = 0; corner < 4; ++corner) {
        const std::size_t first = 547 + corner * 48;
        xs[corner] = dmiUsgsReal(UsgsField(record, first, first + 23)).value_or(0);
        ys[corner] = dmiUsgsReal(UsgsField(record, first + 24, first + 47)).value_or(0);
    }
    a_header.xMin = *std::min_element(xs, xs + 4);
    a_header.xMax = *std::max_element(xs, xs + 4);
    a_header.yMin = *std::min_element(ys, ys + 4);
    a_header.yMax = *std::max_element(ys, ys + 4);
    a_header.dx = dmiUsgsReal(UsgsField(record, 817, 828)).value_or(0);
    a_header.dy = dmiUsgsReal(UsgsField(record, 829, 840)).value_or(0);
    a_header.dz = dmiUsgsReal(UsgsField(record, 841, 852)).value_or(0);
    a_header.numProfiles = dmiUsgsInt(UsgsField(record, 859, 864)).value_or(0);

    // A short A record runs into the first B record, which starts with two 1s.
    std::string tail(UsgsField(record, 865, 888));
    int found = 0, values[4] = {};
    for (char *token = std::strtok(tail.data(), " \t\r\n"); token && found < 4;
         token = std::strtok(nullptr, " \t\r\n")) {
        const auto value = dmiUsgsInt(token);
        if (!value)
            break;
        values[found++] = *value;
    }
    int verticalDatum = -1, horizontalDatum = -1;
    if (found >= 3 && values[0] == 1 && values[1] == 1) {
        a_header.fullHeader = 0;
    } else {
        a_header.fullHeader = 1;
        verticalDatum = dmiUsgsInt(UsgsField(record, 889, 890)).value_or(-1);
        horizontalDatum = dmiUsgsInt(UsgsField(record, 891, 892)).value_or(-1);
    }

    zyl::ECoordinateSystemOld &coordSys = *a_header.coordSys;
    const UsgsSystem mapped = UsgsSystemOf(system, horizontalDatum);
    coordSys.m_kind = mapped.kind;
    if (mapped.ellipsoid >= 0)
        coordSys.m_ellipsoid = mapped.ellipsoid;
    if (system == 1 || system == 2)
        coordSys.m_zone = zone;
    coordSys.m_vertDatum = verticalDatum == 2 ? 1 : verticalDatum == 3 ? 2 : 0;
    coordSys.m_horizUnits = a_header.groundUnitsCode == 0   ? 3
                            : a_header.groundUnitsCode == 1 ? 1
                            : a_header.groundUnitsCode == 3 ? 4
                                                            : 2;
    coordSys.m_vertUnits = a_header.elevUnitsCode == 1 ? 1 : 2;
    return 1;
}

bool dmiReadUsgsOrSdtsHeader(const std::string &a_path, demheaderrec &a_header,
                             std::int32_t &a_resolvedKind) {
    const std::string prefix = sdtsModulePrefix(a_path);
    std::string title;
    if (sdtsReadIden(prefix, title)) {
        a_resolvedKind = kDemImportSdts;
        a_header.filePath = prefix;
        a_header.title = title;
        return sdtsReadDemHeader(prefix, a_header);
    }
    a_resolvedKind = kDemImportUsgsNative;
    if (!dmiReadUSGSDemHeader(a_path, a_header))
        return false;
    a_header.noDataValue = -32767;
    return true;
}
