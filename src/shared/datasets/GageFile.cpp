#include "shared/datasets/GageFile.h"

#include "Shared1/util/StringPrintf.h"
#include "shared/datasets/Gages.h"
#include "shared/feature/GeneralFileUtilities.h"
#include "shared/general/gen_messages.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <locale>
#include <new>
#include <sstream>

namespace {

std::string LowerCaseGageWord(std::string word) {
    std::transform(word.begin(), word.end(), word.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return word;
}

std::string TrimGageText(const std::string &text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// Reads "count" records of `width` numbers each from the stream into the
// curve, however they are spread over lines. False when the file ends first.
bool ReadGageCurveRecords(std::istream &stream, gagecurve &curve, int count, bool vectors) {
    for (int k = 0; k < count; ++k) {
        double time = 0, x = 0, y = 0, z = 0;
        if (!(stream >> time >> x))
            return false;
        if (vectors && !(stream >> y >> z))
            return false;
        curve.times.push_back(time);
        if (vectors) {
            curve.vectors.emplace_back(x, y, z);
            curve.Widen(std::sqrt(x * x + y * y + z * z));
        } else {
            curve.values.push_back(x);
            curve.Widen(x);
        }
        curve.count = k + 1;
    }
    return true;
}

// The curve card: "SCA count group" or "VEC count group name with spaces".
int ReadGageCurveCard(std::istream &stream, std::istringstream &arguments, gagerec *gage,
                      bool vectors) {
    int count = 0;
    arguments >> count;
    std::string name;
    if (vectors)
        std::getline(arguments, name);
    else
        arguments >> name;
    name = TrimGageText(name);
    gagecurve scratch;
    gagecurve *curve = &scratch;
    if (gage) {
        curve = gaiCreateGageCurve(*gage);
        if (!curve)
            return 1;
        curve->name = name;
        curve->group = gaiCreateCurvegroup(nullptr, name);
        if (!curve->group)
            return 1;
    }
    if (!ReadGageCurveRecords(stream, *curve, count, vectors)) {
        gnShowMessage(gnMessageError,
                      "Error: the gage file ends after " + std::to_string(curve->count) +
                          " of the " + std::to_string(count) + " times of the curve " + name + ".",
                      true);
        return 1;
    }
    return 0;
}

void WarnUnknownGageCard(const std::string &word) {
    gnShowMessage(gnMessageWarning, "Unknown command " + word + " in gage file", false);
}

} // namespace

void gaWriteGageFile(std::FILE *file) {
    FilePrintf(file, "GAGE\n");
    for (const gagerec &gage : gaGages().gages) {
        FilePrintf(file, "BEGGAG\n");
        FilePrintf(file, "NAM %s\n", PrintfArg(&gage.name));
        FilePrintf(file, "LOC %lf %lf %lf\n", PrintfArg(gage.location.x),
                   PrintfArg(gage.location.y), PrintfArg(gage.location.z));
        FilePrintf(file, "DIR %lf %lf %lf\n", PrintfArg(gage.direction.x),
                   PrintfArg(gage.direction.y), PrintfArg(gage.direction.z));
        FilePrintf(file, "COL %d %d %d\n", PrintfArg(int(gage.color.r)),
                   PrintfArg(int(gage.color.g)), PrintfArg(int(gage.color.b)));
        for (const gagecurve &curve : gage.curves) {
            if (!curve.values.empty()) {
                FilePrintf(file, "SCA %d %s\n", PrintfArg(static_cast<int>(curve.values.size())),
                           PrintfArg(&curve.name));
                for (std::size_t k = 0; k < curve.values.size(); ++k)
                    FilePrintf(file, "%.15e %.15e\n", PrintfArg(curve.times[k]),
                               PrintfArg(curve.values[k]));
            } else if (!curve.vectors.empty()) {
                FilePrintf(file, "VEC %d %s\n", PrintfArg(static_cast<int>(curve.vectors.size())),
                           PrintfArg(&curve.name));
                for (std::size_t k = 0; k < curve.vectors.size(); ++k)
                    FilePrintf(file, "%.15e %.15e %.15e %.15e\n", PrintfArg(curve.times[k]),
                               PrintfArg(curve.vectors[k].x), PrintfArg(curve.vectors[k].y),
                               PrintfArg(curve.vectors[k].z));
            }
        }
    }
    gnReportNoSpaceLeft(file);
    std::fclose(file);
}

int gaReadGageData(std::istream &stream) {
    stream.imbue(std::locale::classic());
    gagerec *gage = nullptr;
    std::string line;
    try {
        while (std::getline(stream, line)) {
            if (line.size() < 3)
                continue;
            std::istringstream arguments(line);
            arguments.imbue(std::locale::classic());
            std::string word;
            if (!(arguments >> word))
                continue;
            word = LowerCaseGageWord(word);
            if (word == "beggag") {
                gage = gaCreateGage();
                if (!gage)
                    return 1;
                gage->selected = false;
            } else if (word == "endgag") {
                gage = nullptr;
            } else if ((word == "sca" || word == "vec") && gage) {
                if (ReadGageCurveCard(stream, arguments, gage, word == "vec"))
                    return 1;
            } else if (word == "nam" && gage) {
                std::string rest;
                std::getline(arguments, rest);
                gage->name = TrimGageText(rest);
            } else if ((word == "loc" || word == "dir") && gage) {
                Pt3d &point = word == "loc" ? gage->location : gage->direction;
                double x = 0, y = 0, z = 0;
                if (arguments >> x >> y >> z)
                    point = Pt3d(x, y, z);
            } else if (word == "col" && gage) {
                int red = 0, green = 0, blue = 0;
                if (arguments >> red >> green >> blue) {
                    gage->color.r = static_cast<std::uint8_t>(red);
                    gage->color.g = static_cast<std::uint8_t>(green);
                    gage->color.b = static_cast<std::uint8_t>(blue);
                }
            } else {
                WarnUnknownGageCard(word);
                // A curve card outside a gage still owns the records after it.
                if ((word == "sca" || word == "vec") &&
                    ReadGageCurveCard(stream, arguments, nullptr, word == "vec"))
                    return 1;
            }
        }
    } catch (const std::bad_alloc &) {
        gnReportOutOfMemory("gaReadGageData");
        return 1;
    }
    return 0;
}

bool gaImportGageFile(const std::string &path) {
    std::error_code error;
    std::ifstream stream;
    if (std::filesystem::is_regular_file(path, error))
        stream.open(path, std::ios::binary);
    if (!stream.is_open()) {
        gnShowMessage(gnMessageError, "Error: the file " + path + " doesn't exist", true);
        return false;
    }
    std::string word;
    stream >> word;
    if (LowerCaseGageWord(word) != "gage") {
        gnShowMessage(gnMessageError, "This file is not a gage file", false);
        return false;
    }
    return gaReadGageData(stream) == 0;
}

bool gaExportGageFile(const std::string &path) {
    std::FILE *file = std::fopen(path.c_str(), "w");
    if (!file) {
        gnShowMessage(gnMessageError,
                      "Error: Could not open the file for writing.  Check permission.", false);
        return false;
    }
    gaWriteGageFile(file);
    return true;
}
