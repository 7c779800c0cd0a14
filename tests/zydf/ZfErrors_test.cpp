#include "zydf/ZfErrors.h"
#include "zydf/ZfFile.h"
#include "zydf/ZfGroups.h"

#include "../support/TestFiles.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace {

std::vector<std::string> ZfTestErrorLines() {
    int count = 0;
    zfGetErrorCount(&count);
    std::vector<std::vector<char>> buffers(static_cast<size_t>(count),
                                           std::vector<char>(ZF_ERROR_LINE_BYTES));
    std::vector<char *> pointers;
    for (auto &buffer : buffers)
        pointers.push_back(buffer.data());
    std::vector<std::string> lines;
    if (zfGetErrorMessages(count, pointers.data()) == 1)
        for (auto &buffer : buffers)
            lines.emplace_back(buffer.data());
    return lines;
}

TEST(ZfErrors, ListKeeps256LinesCutTo255Characters) {
    zftFreeErrorList();
    char *none = nullptr;
    EXPECT_EQ(zfGetErrorMessages(0, &none), -1); // no list yet
    zftAddErrorMessage(std::string(300, 'x').c_str());
    for (int i = 1; i < 257; ++i)
        zftAddErrorMessage(("line " + std::to_string(i)).c_str());
    const std::vector<std::string> lines = ZfTestErrorLines();
    ASSERT_EQ(lines.size(), 256u);
    EXPECT_EQ(lines.front(), std::string(255, 'x'));
    EXPECT_EQ(lines.back(), "line 255");
    std::vector<char> buffer(ZF_ERROR_LINE_BYTES);
    char *one = buffer.data();
    EXPECT_EQ(zfGetErrorMessages(1, &one), -1);
    zftFreeErrorList();
}

// A failing call in a file leaves HDF5's error stack as three lines a record,
// from the innermost record outward.
TEST(ZfErrors, FailedCallsLeaveFormattedLines) {
    yvd_test::ScratchFolder folder;
    zf_hid_t file = -1;
    ASSERT_GT(zfCreateFile((folder.Path() / "e.h5").c_str(), &file, true), 0);
    zf_hid_t group = -1;
    EXPECT_LT(zfOpenGroup(file, "Missing", &group), 0);
    const std::vector<std::string> lines = ZfTestErrorLines();
    ASSERT_GE(lines.size(), 3u);
    ASSERT_EQ(lines.size() % 3, 0u);
    const std::regex record(R"(  #000: \S+ line \d+ in \w+\(\): object 'Missing' doesn't exist\n)");
    EXPECT_TRUE(std::regex_match(lines[0], record)) << lines[0];
    EXPECT_TRUE(std::regex_match(lines[1], std::regex(R"(    major\(\d{2,}\): Symbol table\n)")))
        << lines[1];
    EXPECT_TRUE(std::regex_match(lines[2], std::regex(R"(    minor\(\d{2,}\): .+\n)"))) << lines[2];
    EXPECT_TRUE(std::regex_match(lines.back(), std::regex(R"(    minor\(\d+\): .*\n)")));
    const std::string outermost = lines[lines.size() - 3];
    EXPECT_TRUE(std::regex_match(outermost, std::regex(R"(  #\d{3}: .* in H5Gopen2\(\): .*\n)")))
        << outermost;
    zfCloseFile(file);
}

} // namespace
