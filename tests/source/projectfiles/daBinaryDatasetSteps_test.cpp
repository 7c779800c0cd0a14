#include "source/projectfiles/daBinaryDatasetSteps.h"

#include "shared/general/gen_messages.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// A file in memory holding the given 32-bit words.
std::FILE *WordsFile(const std::vector<std::uint32_t> &words) {
    std::FILE *file = std::tmpfile();
    std::fwrite(words.data(), 4, words.size(), file);
    std::rewind(file);
    return file;
}

std::uint32_t Swapped(std::uint32_t v) { return __builtin_bswap32(v); }

} // namespace

TEST(daBinaryDatasetSteps, HeadersAreAcceptedOrRefusedByTheirFields) {
    struct Case {
        std::vector<std::uint32_t> words;
        bool accepted;
        std::string message;
    } cases[] = {
        {{3000, 100, 5, 110, 8, 120, 2}, true, ""},
        {{Swapped(3000), Swapped(100), Swapped(4), Swapped(110), Swapped(4), Swapped(120),
          Swapped(1)},
         true,
         ""},
        {{16, 1000, 7, 0, 4, 3, 16}, true, ""},
        {{3000, 100, 5, 110, 16, 120, 1},
         false,
         "2 File contains 16 byte floating point numbers. Not supported on this machine"},
        {{3000, 100, 5, 110, 6, 120, 1},
         false,
         "3 Error reading binary file header, (sizefloat is 6, should be 4, 8 or 16)"},
        {{3000, 100, 5, 110, 4, 120, 3},
         false,
         "3 Error reading binary file header, (sizeflag is 3, should be 1, 2, or 4)"},
        {{1000, 7, 0, 2, 1},
         false,
         "3 Error reading binary file x.scl, (sizefloat is 2, should be 4, 8 or 16)"},
        {{3000, 100}, false, "3 Error reading from binary file (objecttype)"},
        {{42},
         false,
         "3 Error reading binary file. (It does not appear to be a recognizable format)"},
    };
    for (const Case &c : cases) {
        std::vector<std::string> shown;
        gnGetMessageHooks().showMessage = [&shown](int kind, const std::string &text) {
            shown.push_back(std::to_string(kind) + " " + text);
        };
        std::FILE *file = WordsFile(c.words);
        daBinaryDatasetLayout layout;
        EXPECT_EQ(daiReadBinaryDatasetHeader(file, "x.scl", layout), c.accepted) << c.words[0];
        EXPECT_EQ(shown, c.message.empty() ? std::vector<std::string>()
                                           : std::vector<std::string>({c.message}));
        std::fclose(file);
    }
    gnGetMessageHooks() = gnMessageHooks();
}

TEST(daBinaryDatasetSteps, HeaderTellsByteOrderMarkersAndSizes) {
    std::FILE *swapped = WordsFile({Swapped(20), Swapped(1000), Swapped(12), Swapped(0x101),
                                    Swapped(8), Swapped(2), Swapped(20)});
    daBinaryDatasetLayout layout;
    ASSERT_TRUE(daiReadBinaryDatasetHeader(swapped, "s", layout));
    EXPECT_TRUE(layout.swapped);
    EXPECT_TRUE(layout.markers);
    EXPECT_EQ(layout.version, 1000);
    EXPECT_EQ(layout.valueCount, 12);
    EXPECT_TRUE(layout.activity);
    EXPECT_EQ(layout.floatSize, 8);
    EXPECT_EQ(layout.flagSize, 2);
    EXPECT_EQ(ftello(swapped), 28);
    std::fclose(swapped);
}

TEST(daBinaryDatasetSteps, ATruncatedStepIsReportedAndAnEmptyOneIsNot) {
    std::vector<std::string> shown;
    gnGetMessageHooks().showMessage = [&shown](int, const std::string &text) {
        shown.push_back(text);
    };
    daBinaryDatasetLayout layout;
    layout.version = 3000;
    float time = 0;
    float values[3] = {};
    std::unique_ptr<unsigned char[]> flags;

    std::FILE *empty = std::tmpfile();
    EXPECT_EQ(daReadBinaryScalarTimestep(empty, time, values, flags, layout, 3, 3), 0);
    EXPECT_TRUE(shown.empty());
    std::fclose(empty);

    std::FILE *cut = std::tmpfile();
    const unsigned char status = 1;
    const float stepTime = 2;
    std::fwrite(&status, 1, 1, cut);
    std::fwrite(&stepTime, 4, 1, cut);
    std::fwrite("\1\1", 1, 2, cut);
    std::rewind(cut);
    EXPECT_EQ(daReadBinaryScalarTimestep(cut, time, values, flags, layout, 3, 3), 0);
    EXPECT_EQ(shown, std::vector<std::string>(
                         {"A premature end of file was found when reading your dataset. INFO: "
                          "Error reading scalar binary file (activearray)"}));
    std::fclose(cut);
    gnGetMessageHooks() = gnMessageHooks();
}
