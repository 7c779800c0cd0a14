#include "Shared1/iso8211/DdfTestFile.h"
#include "support/FuzzRegressions.h"

#include <gtest/gtest.h>

using namespace yvd_test;

namespace {

DdfField ElevationControlField() { return DdfControlField("TEST MODULE", "0001ELEV"); }
DdfField ElevationField() {
    return {"ELEV", DdfDescription("1600;&", "ELEVATION", "MODN!RCID", "(A(4),I(6))")};
}

// A descriptive record, and a data record whose first field holds one
// value and whose second holds MODN and RCID.
std::string Module(std::vector<DdfField> a_descriptions, char a_level = '3') {
    return DdfRecord('L', a_descriptions, a_level) +
           DdfRecord('D', {{"0001", "1" + std::string(1, kFt)},
                           {"ELEV", "ELEV     7" + std::string(1, kFt)}});
}

// Replaces one character of the descriptive leader.
std::string WithLeaderByte(std::string a_file, size_t a_at, char a_byte) {
    a_file[a_at] = a_byte;
    return a_file;
}

} // namespace

TEST(DdfDescriptiveRecord, OpensAndReportsTheLeader) {
    DdfTestFile file(Module({ElevationControlField(), DdfRecordIdField(), ElevationField()}));
    int level = 0;
    char ice[2] = "x", ccs[4] = "xxx";
    FILE *fp = nullptr;
    ASSERT_EQ(ddfOpen(file.Path().c_str(), 'R', level, ice, ccs, fp), 1);
    EXPECT_EQ(level, 3);
    EXPECT_STREQ(ice, "E");
    EXPECT_STREQ(ccs, " ! ");
    int order = -1;
    EXPECT_EQ(ddfByteOrder(order), 1);
    EXPECT_EQ(order, 0);
    EXPECT_EQ(ddfClose(&fp), 1);
    EXPECT_EQ(fp, nullptr);
    EXPECT_EQ(ddfClose(&fp), 0);

    EXPECT_EQ(ddfOpen(file.Path().c_str(), 'w', level, ice, ccs, fp), 0);
    EXPECT_EQ(ddfOpen("/nonexistent/MODULE.DDF", 'r', level, ice, ccs, fp), 0);
    char tooSmall[3];
    EXPECT_EQ(ddfOpen(file.Path().c_str(), 'r', level, ice, tooSmall, fp), 0);
    EXPECT_EQ(ddfClose(&fp), 1) << "a handle that failed later is still registered";
}

TEST(DdfDescriptiveRecord, CopiesTheRecordAsStored) {
    const std::string descriptive =
        DdfRecord('L', {ElevationControlField(), DdfRecordIdField(), ElevationField()});
    DdfTestFile file(descriptive + DdfRecord('D', {{"0001", "1" + std::string(1, kFt)}}));
    ASSERT_TRUE(file.Open());
    std::vector<char> buffer(descriptive.size() + 1, 'x');
    int status = -1;
    ASSERT_EQ(ddfReadDescriptive(file.Handle(), buffer, status), 1);
    EXPECT_EQ(status, DDF_RECORD_END);
    EXPECT_EQ(std::string(buffer.data()), descriptive);
    // A buffer without room for the NUL is refused.
    std::vector<char> small(descriptive.size());
    EXPECT_EQ(ddfReadDescriptive(file.Handle(), small, status), 0);
    EXPECT_EQ(status, DDF_FAILED);
    EXPECT_EQ(ddfReadDescriptive(file.Handle(), buffer, status), 1);
}

TEST(DdfDescriptiveRecord, OnlyADescriptiveRecordEndsTheFile) {
    DdfTestFile file(
        DdfRecord('L', {ElevationControlField(), DdfRecordIdField(), ElevationField()}));
    int status = -1;
    ASSERT_TRUE(file.OpenDescriptive(status));
    EXPECT_EQ(status, DDF_FILE_END);
}

TEST(DdfDescriptiveRecord, LeaderRulesFailTheLoad) {
    const std::string good =
        Module({ElevationControlField(), DdfRecordIdField(), ElevationField()});
    const std::string level1 = Module({{"0001", "DDF RECORD IDENTIFIER" + std::string(1, kFt)},
                                       {"ELEV", "ELEVATION" + std::string(1, kFt)}},
                                      '1');
    struct Case {
        const char *what;
        std::string contents;
        bool loads;
    };
    const Case cases[] = {
        {"good", good, true},
        {"level 1", level1, true},
        {"identifier", WithLeaderByte(good, 6, 'D'), false},
        {"field control length 6 at level 1",
         WithLeaderByte(WithLeaderByte(level1, 10, '0'), 11, '6'), false},
        {"field control length 0 at level 3",
         WithLeaderByte(WithLeaderByte(good, 10, ' '), 11, ' '), false},
        {"size of tag 8", WithLeaderByte(good, 23, '8'), false},
        {"size of length 0", WithLeaderByte(good, 20, '0'), false},
        {"record longer than the file", WithLeaderByte(good, 0, '9'), false},
        {"truncated", good.substr(0, 60), false},
    };
    for (const Case &c : cases) {
        DdfTestFile file(c.contents);
        int status = -1;
        EXPECT_EQ(file.OpenDescriptive(status), c.loads) << c.what;
    }
    DdfTestFile level4(WithLeaderByte(good, 5, '4'));
    EXPECT_FALSE(level4.Open()) << "ddfOpen itself refuses level 4";
}

TEST(DdfDescriptiveRecord, ControlTagOrderMattersBelowLevel3) {
    const std::vector<DdfField> outOfOrder{DdfRecordIdField(), ElevationControlField(),
                                           ElevationField()};
    const std::vector<DdfField> repeated{ElevationControlField(), DdfRecordIdField(),
                                         ElevationField(), ElevationField()};
    const std::vector<DdfField> noRecordId{ElevationControlField(), ElevationField()};
    struct Case {
        const char *what;
        const std::vector<DdfField> &fields;
        char level;
        bool loads;
    };
    const Case cases[] = {{"out of order, level 3", outOfOrder, '3', true},
                          {"out of order, level 2", outOfOrder, '2', false},
                          {"repeated, level 2", repeated, '2', false},
                          {"no record identifier, level 2", noRecordId, '2', false},
                          {"no record identifier, level 3", noRecordId, '3', true}};
    for (const Case &c : cases) {
        DdfTestFile file(DdfRecord('L', c.fields, c.level));
        int status = -1;
        EXPECT_EQ(file.OpenDescriptive(status), c.loads) << c.what;
    }
}

TEST(DdfDescriptiveRecord, DescriptionsWithoutNameOrFormats) {
    // An elementary description of its six controls and its terminator.
    const DdfField bare{"0001", "0100;&" + std::string(1, kFt)};
    const DdfField labels{"ATTR", DdfDescription("1600;&", "", "!A", "(A,A)")};
    DdfTestFile file(DdfRecord('L', {ElevationControlField(), bare, labels}) +
                     DdfRecord('D', {{"0001", "9" + std::string(1, kFt)},
                                     {"ATTR", "x" + std::string(1, kUt) + "y" + kFt}}));
    int status = -1;
    ASSERT_TRUE(file.OpenDescriptive(status));
    const auto read = file.ReadAll(status);
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(read[0].value, "9");
    EXPECT_EQ(read[1].label, "") << "the null first label";
    EXPECT_EQ(read[2].label, "A");
    EXPECT_EQ(read[2].value, "y");
}

TEST(DdfDescriptiveRecord, BrokenDescriptionsFailTheLoad) {
    const std::vector<DdfField> cases[] = {
        {ElevationControlField(),
         DdfRecordIdField(),
         {"ELEV", DdfDescription("1600;&", "E", "", "(A,B")}},
        {ElevationControlField(),
         DdfRecordIdField(),
         {"GRID", DdfDescription("2600;&", "G", "1,5", "(I)")}},
        {ElevationControlField(), DdfRecordIdField(), {"ELEV", "16"}},
    };
    for (const auto &fields : cases) {
        DdfTestFile file(DdfRecord('L', fields));
        int status = -1;
        EXPECT_FALSE(file.OpenDescriptive(status));
    }
}

TEST(DdfDescriptiveRecord, FormatsNestedTooDeepFailTheLoad) {
    // 20,000 nested lists, which overflowed the stack of the sanitized
    // build when parsed by recursion alone.
    const int levels = 20000;
    const std::string formats = std::string(levels, '(') + "A" + std::string(levels, ')');
    const std::string contents =
        DdfRecord('L', {DdfControlField("TEST MODULE", "0001DATA"),
                        DdfRecordIdField(),
                        {"DATA", DdfDescription("1600;&", "DATA", "", formats)}});
    ExpectFuzzRegression("iso8211", "format-nesting-20000", contents);
    DdfTestFile file(contents);
    int status = -1;
    EXPECT_FALSE(file.OpenDescriptive(status));
    EXPECT_EQ(status, DDF_FAILED);
}

TEST(DdfDescriptiveRecord, UnknownHandlesFail) {
    int status = -1;
    char buffer[64];
    FILE *unknown = std::tmpfile();
    EXPECT_EQ(ddfReadDescriptive(unknown, buffer, status), 0);
    EXPECT_EQ(ddfClose(&unknown), 0);
    std::fclose(unknown);
}

TEST(DdfDescriptiveRecord, DimensionsBeyondTheIntRangeFailTheLoad) {
    auto contents = [](const std::string &a_dimensions) {
        return DdfRecord('L', {ElevationControlField(),
                               DdfRecordIdField(),
                               {"GRID", DdfDescription("2100;&", "G", a_dimensions, "(I(1))")}});
    };
    // 20 digits overflowed the sum before its range was checked, and 2^64 + 1
    // would have read as 1.
    for (const char *dimensions :
         {"2,2147483648,3", "2,99999999999999999999,3", "2,18446744073709551617,3"}) {
        DdfTestFile file(contents(dimensions));
        int status = -1;
        EXPECT_FALSE(file.OpenDescriptive(status)) << dimensions;
    }
    DdfTestFile largest(contents("2,2147483647,3"));
    int status = -1;
    EXPECT_TRUE(largest.OpenDescriptive(status));
    ExpectFuzzRegression("iso8211", "fixed-dimension-20-digits",
                         contents("2,99999999999999999999,3"));
}
