#pragma once
// Distinct values for the attributes of a display-option record, and the
// comparison of what a model data file keeps of them.
#include "source/display/EDispAtt.h"
#include "zydf/ZyWrapFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace yvd_test {

// Shown when the seed is odd; colour bytes and kind values follow the seed.
inline void SetDistinctValues(EDispAtt &attribute, int seed) {
    attribute.Set(seed % 2 == 1, zyl::Color4{std::uint8_t(seed), std::uint8_t(seed + 1),
                                             std::uint8_t(seed + 2), 0});
    if (auto *point = dynamic_cast<EDispAttPoint *>(&attribute))
        point->radius = seed + 3;
    if (auto *line = dynamic_cast<EDispAttLine *>(&attribute)) {
        line->width = seed + 3;
        line->style = seed % 2;
    }
    if (auto *symbol = dynamic_cast<EDispAttSymbol *>(&attribute)) {
        symbol->size = seed + 3;
        symbol->symbolId = seed % 12;
    }
    if (auto *fill = dynamic_cast<EDispAttFill *>(&attribute))
        fill->pattern = seed + 3;
}

// Display, red, green, blue and the kind's stored values. Point radii and
// symbol sizes can be left out: without OpenGL the buttons clamp them.
inline void ExpectSameStoredValues(const EDispAtt &expected, const EDispAtt &actual,
                                   const std::string &name, bool withPointSizes = true) {
    SCOPED_TRACE(name);
    EXPECT_EQ(actual.GetDisplay(), expected.GetDisplay());
    EXPECT_EQ(actual.GetColor().r, expected.GetColor().r);
    EXPECT_EQ(actual.GetColor().g, expected.GetColor().g);
    EXPECT_EQ(actual.GetColor().b, expected.GetColor().b);
    if (auto *point = dynamic_cast<const EDispAttPoint *>(&expected); point && withPointSizes) {
        EXPECT_EQ(dynamic_cast<const EDispAttPoint &>(actual).radius, point->radius);
    }
    if (auto *line = dynamic_cast<const EDispAttLine *>(&expected)) {
        EXPECT_EQ(dynamic_cast<const EDispAttLine &>(actual).width, line->width);
        EXPECT_EQ(dynamic_cast<const EDispAttLine &>(actual).style, line->style);
    }
    if (auto *symbol = dynamic_cast<const EDispAttSymbol *>(&expected)) {
        if (withPointSizes) {
            EXPECT_EQ(dynamic_cast<const EDispAttSymbol &>(actual).size, symbol->size);
        }
        EXPECT_EQ(dynamic_cast<const EDispAttSymbol &>(actual).symbolId, symbol->symbolId);
    }
    if (auto *fill = dynamic_cast<const EDispAttFill *>(&expected)) {
        EXPECT_EQ(dynamic_cast<const EDispAttFill &>(actual).pattern, fill->pattern);
    }
}

// The attributes of two lists of the same record, pairwise.
inline void ExpectSameStoredValues(const std::vector<std::pair<std::string, EDispAtt *>> &expected,
                                   const std::vector<std::pair<std::string, EDispAtt *>> &actual,
                                   bool withPointSizes = true) {
    ASSERT_EQ(expected.size(), actual.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        ExpectSameStoredValues(*expected[i].second, *actual[i].second, expected[i].first,
                               withPointSizes);
}

// Writes the record into a new model data file at the path.
template <class Record> void WriteRecordFile(const Record &record, const std::string &path) {
    zf_hid_t file = -1;
    zwCreateFile(path, &file, true);
    record.Write(file, -1);
    zwCloseFile(file);
}

// Reads the record from the model data file at the path.
template <class Record> void ReadRecordFile(Record &record, const std::string &path) {
    zf_hid_t file = -1;
    zwOpenFile(path.c_str(), &file, true);
    record.Read(file);
    zwCloseFile(file);
}

} // namespace yvd_test
