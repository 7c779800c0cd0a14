#include "Shared1/iso8211/DdfTestFile.h"
#include "support/FuzzRegressions.h"
#include "support/SdtsDemWriter.h"

#include <gdal.h>
#include <gtest/gtest.h>

using namespace yvd_test;

namespace {

const std::string FT(1, kFt);
const std::string UT(1, kUt);

// A module of one data field described by a_description, with the data
// records given.
std::string Module(const std::string &a_description, const std::vector<std::string> &a_records,
                   char a_level = '3') {
    std::string file = DdfRecord(
        'L',
        {DdfControlField("TEST MODULE", "0001DATA"), DdfRecordIdField(), {"DATA", a_description}},
        a_level);
    for (const std::string &record : a_records)
        file += record;
    return file;
}

std::string Record(int a_id, const std::string &a_data, char a_identifier = 'D') {
    return DdfRecord(a_identifier, {{"0001", std::to_string(a_id) + FT}, {"DATA", a_data}});
}

std::vector<DdfSubfieldRead> ReadModule(const std::string &a_contents, int &a_lastStatus) {
    DdfTestFile file(a_contents);
    int status = -1;
    if (!file.OpenDescriptive(status))
        return {};
    return file.ReadAll(a_lastStatus);
}

std::string Hex(const std::string &a_bytes) {
    static const char digits[] = "0123456789ABCDEF";
    std::string text;
    for (unsigned char c : a_bytes)
        text += std::string(text.empty() ? "" : " ") + digits[c >> 4] + digits[c & 15];
    return text;
}

} // namespace

TEST(DdfDataRecord, StatusesMarkRecordsFieldsAndTheFileEnd) {
    const std::string description = DdfDescription("1000;&", "DATA", "", "");
    int last = -1;
    const auto read = ReadModule(
        Module(description, {Record(1, "a" + UT + "b" + UT + "c" + FT), Record(2, "d" + FT)}),
        last);
    ASSERT_EQ(read.size(), 6u);
    const int expected[] = {DDF_RECORD_START, DDF_FIELD_START,  DDF_IN_FIELD,
                            DDF_RECORD_END,   DDF_RECORD_START, DDF_FILE_END};
    const char *values[] = {"1", "a", "b", "c", "2", "d"};
    for (size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i].status, expected[i]) << i;
        EXPECT_EQ(read[i].value, values[i]) << i;
        EXPECT_EQ(read[i].leaderId, 'D');
    }
    EXPECT_EQ(read[0].tag, "0001");
    EXPECT_EQ(read[1].tag, "DATA");
    EXPECT_EQ(last, DDF_FILE_END) << "reading on after the end fails with status 4";
}

TEST(DdfDataRecord, FieldEndsBeforeTheRecordsLastField) {
    // Three fields: the record identifier, DATA with two values, DATA again.
    const std::string file =
        DdfRecord('L', {DdfControlField("TEST MODULE", "0001DATA"),
                        DdfRecordIdField(),
                        {"DATA", DdfDescription("1000;&", "D", "", "")}}) +
        DdfRecord('D', {{"0001", "1" + FT}, {"DATA", "a" + UT + "b" + FT}, {"DATA", "c" + FT}});
    int last = -1;
    const auto read = ReadModule(file, last);
    ASSERT_EQ(read.size(), 4u);
    EXPECT_EQ(read[0].status, DDF_RECORD_START) << "a single value at the start stays 2";
    EXPECT_EQ(read[1].status, DDF_FIELD_START);
    EXPECT_EQ(read[2].status, DDF_FIELD_END);
    EXPECT_EQ(read[3].status, DDF_FILE_END);
}

TEST(DdfDataRecord, TrailingEndMarksEndTheFile) {
    const std::string description = DdfDescription("1000;&", "DATA", "", "");
    for (const char *trailer : {"\x1A", "^"}) {
        int last = -1;
        const auto read = ReadModule(Module(description, {Record(1, "a" + FT), trailer}), last);
        ASSERT_EQ(read.size(), 2u);
        EXPECT_EQ(read[1].status, DDF_FILE_END);
        EXPECT_EQ(last, DDF_FILE_END);
    }
    int last = -1;
    const auto read = ReadModule(Module(description, {Record(1, "a" + FT), "garbage"}), last);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[1].status, DDF_RECORD_END);
    EXPECT_EQ(last, DDF_FAILED) << "a broken record is a failure, not the end";
}

TEST(DdfDataRecord, ReusedLeaderAndDirectory) {
    const std::string description = DdfDescription("1000;&", "DATA", "", "");
    const std::string areaOnly = DdfFieldArea({{"0001", "2" + FT}, {"DATA", "y" + FT}});
    const std::string areaOnly3 = DdfFieldArea({{"0001", "3" + FT}, {"DATA", "z" + FT}});
    int last = -1;
    const auto read =
        ReadModule(Module(description, {Record(1, "x" + FT, 'R'), areaOnly, areaOnly3}), last);
    ASSERT_EQ(read.size(), 6u);
    for (const auto &subfield : read)
        EXPECT_EQ(subfield.leaderId, 'R');
    EXPECT_EQ(read[3].value, "y");
    EXPECT_EQ(read[4].status, DDF_RECORD_START);
    EXPECT_EQ(read[5].value, "z");
    EXPECT_EQ(read[5].status, DDF_FILE_END);
}

TEST(DdfDataRecord, RecordsThatYieldNothingOrDoNotMoveFailTheRead) {
    // An 'R' record whose length is its base address: two directory
    // entries of no bytes, so it yields no subfield, and every record
    // after it reuses the directory and reads no bytes at all. A byte
    // behind it keeps the file from ending.
    const std::string emptyReuse = "00037 R     00037   1104"
                                   "000100"
                                   "DATA00" +
                                   FT + "x";
    const std::string contents = Module(DdfDescription("1000;&", "DATA", "", ""), {emptyReuse});
    ExpectFuzzRegression("iso8211", "reuse-record-empty-field-area", contents);
    int last = -1;
    EXPECT_TRUE(ReadModule(contents, last).empty());
    EXPECT_EQ(last, DDF_FAILED);

    // With labels the empty field gives one empty value: the first record
    // reads, the same record again without moving does not.
    last = -1;
    const auto read =
        ReadModule(Module(DdfDescription("1600;&", "DATA", "A!B", ""), {emptyReuse}), last);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].value, "");
    EXPECT_EQ(read[0].status, DDF_RECORD_END);
    EXPECT_EQ(last, DDF_FAILED);
}

TEST(DdfDataRecord, BinarySubfields) {
    struct Case {
        const char *formats;
        std::string data;
        std::vector<std::string> values;
    };
    const Case cases[] = {
        {"(B(16))", "\x12\x34\xAB\xCD" + FT, {"12 34", "AB CD"}},
        // an odd byte before the terminator: the last value takes the terminator too
        {"(B(16))", "\xAB\xCD\xEF" + FT, {"AB CD", "EF 1E"}},
        {"(3B(8))", "\x01\x02\x03\x04" + FT, {"01", "02", "03", "04"}},
        {"(2B(4),B(8))", "\xAB\xCD" + FT, {"A0", "B0", "CD"}},
        {"(B(12),B(12))", "\xAB\xCD\xEF" + FT, {"AB C0", "DE F0"}},
        // a binary value may hold the terminator's byte
        {"(B(8))", "\x1E\x1F" + FT, {"1E", "1F"}},
        // after a character subfield the bits start at a byte boundary
        {"(B(4),A(1),B(4))", "\xF0Z\x90" + FT, {"F0", "5A", "90"}},
        // no width: one digit, the bit count, the bytes
        {"(B)", "216\x01\x02" + FT, {"32 31 36 01 02"}},
    };
    for (const Case &c : cases) {
        int last = -1;
        const auto read = ReadModule(
            Module(DdfDescription("1600;&", "DATA", "", c.formats), {Record(1, c.data)}), last);
        ASSERT_EQ(read.size(), c.values.size() + 1) << c.formats;
        for (size_t i = 0; i < c.values.size(); ++i) {
            EXPECT_EQ(Hex(read[i + 1].value), c.values[i]) << c.formats << " " << i;
            EXPECT_EQ(read[i + 1].length, static_cast<int>(read[i + 1].value.size()));
        }
        EXPECT_EQ(read.back().status, DDF_FILE_END) << c.formats;
    }
}

TEST(DdfDataRecord, LabelsAndFormatsOfEachSubfield) {
    int last = -1;
    const auto read =
        ReadModule(Module(DdfDescription("1600;&", "DATA", "MODN!RCID", "(A(4),I(6))"),
                          {Record(1, "CEL0     1CEL0    22" + FT)}),
                   last);
    ASSERT_EQ(read.size(), 5u);
    const char *labels[] = {"MODN", "RCID", "MODN", "RCID"};
    const char *formats[] = {"A(4)", "I(6)", "A(4)", "I(6)"};
    const char *values[] = {"CEL0", "     1", "CEL0", "    22"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(read[i + 1].label, labels[i]);
        EXPECT_EQ(read[i + 1].format, formats[i]);
        EXPECT_EQ(read[i + 1].value, values[i]);
    }
    EXPECT_EQ(read[0].label, "");
    EXPECT_EQ(read[0].format, "");
}

TEST(DdfDataRecord, BackToBackValuesOfOneFormatKeepTheirLabelsAndStatuses) {
    // Equal fixed-width values lie one after another in the record.
    int last = -1;
    const auto read = ReadModule(Module(DdfDescription("1600;&", "DATA", "X!Y!Z", "(A(2))"),
                                        {Record(1, "aabbccddeeff" + FT), Record(2, "gghhii" + FT)}),
                                 last);
    ASSERT_EQ(read.size(), 11u);
    const char *values[] = {"1", "aa", "bb", "cc", "dd", "ee", "ff", "2", "gg", "hh", "ii"};
    const char *labels[] = {"", "X", "Y", "Z", "X", "Y", "Z", "", "X", "Y", "Z"};
    const int statuses[] = {DDF_RECORD_START, DDF_FIELD_START, DDF_IN_FIELD,   DDF_IN_FIELD,
                            DDF_IN_FIELD,     DDF_IN_FIELD,    DDF_RECORD_END, DDF_RECORD_START,
                            DDF_FIELD_START,  DDF_IN_FIELD,    DDF_FILE_END};
    for (size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i].value, values[i]) << i;
        EXPECT_EQ(read[i].label, labels[i]) << i;
        EXPECT_EQ(read[i].status, statuses[i]) << i;
    }
    EXPECT_EQ(read[4].format, "A(2)");
}

TEST(DdfDataRecord, ArrayDimensionsFromTheData) {
    std::string data = "2" + UT + "3" + UT + "4" + UT;
    for (int i = 1; i <= 12; ++i)
        data += Digits(i, 3);
    int last = -1;
    const auto read = ReadModule(
        Module(DdfDescription("2100;&", "GRID", "", "(I(3))"), {Record(1, data + FT)}), last);
    ASSERT_EQ(read.size(), 16u);
    EXPECT_EQ(read[1].value, "2");
    EXPECT_EQ(read[1].label, "NUMBER OF DIMENSIONS");
    EXPECT_EQ(read[1].format, "I");
    EXPECT_EQ(read[1].length, 0);
    EXPECT_EQ(read[1].status, DDF_FIELD_START);
    for (int i : {2, 3}) {
        EXPECT_EQ(read[i].label, "DIMENSION LENGTH");
        EXPECT_EQ(read[i].status, DDF_IN_FIELD);
    }
    EXPECT_EQ(read[3].value, "4");
    EXPECT_EQ(read[4].value, "001");
    EXPECT_EQ(read[4].status, DDF_IN_FIELD);
    EXPECT_EQ(read[15].value, "012");
    EXPECT_EQ(read[15].status, DDF_FILE_END);

    // Array labels: the column labels are the second list.
    const auto labelled = ReadModule(
        Module(DdfDescription("2100;&", "GRID", "*E!F", "(I(1))"), {Record(1, "1234" + FT)}), last);
    ASSERT_EQ(labelled.size(), 5u);
    EXPECT_EQ(labelled[1].label, "!E");
    EXPECT_EQ(labelled[2].label, "!F");
    EXPECT_EQ(labelled[4].label, "!F");
}

TEST(DdfDataRecord, TextFieldsWithoutFormats) {
    struct Case {
        const char *controls;
        const char *descriptor;
        std::string data;
        std::vector<std::string> values;
    };
    const Case cases[] = {
        {"1000;&", "", "a" + UT + UT + "b" + FT, {"a", "b"}},
        {"1600;&", "P!Q", "a" + UT + UT + "b" + FT, {"a", "", "b"}},
        {"2000;&",
         "",
         "2" + UT + "2" + UT + "2" + UT + "a" + UT + "b" + UT + "c" + UT + "d" + FT,
         {"2", "2", "2", "a", "b", "c", "d"}},
        {"2000;&", "2,2,2", "a" + UT + "b" + UT + "c" + UT + "d" + FT, {"a", "b", "c", "d"}},
    };
    for (const Case &c : cases) {
        int last = -1;
        const auto read = ReadModule(
            Module(DdfDescription(c.controls, "DATA", c.descriptor, ""), {Record(1, c.data)}),
            last);
        ASSERT_EQ(read.size(), c.values.size() + 1) << c.controls << c.descriptor;
        for (size_t i = 0; i < c.values.size(); ++i)
            EXPECT_EQ(read[i + 1].value, c.values[i]) << i;
    }
}

TEST(DdfDataRecord, BrokenRecordsFailWithoutReadingPastThem) {
    const std::string description = DdfDescription("1600;&", "DATA", "", "(A(4),I(6))");
    const std::string good = Module(description, {Record(1, "CEL0     1" + FT)});
    struct Case {
        const char *what;
        std::string contents;
    };
    std::string unknownTag =
        Module(description, {DdfRecord('D', {{"0001", "1" + FT}, {"XXXX", "a" + FT}})});
    std::string longLength = good;
    // The data record's length field claims more than the file holds.
    longLength[Module(description, {}).size()] = '9';
    const Case cases[] = {
        {"value runs past the terminator",
         Module(description, {Record(1, "CE" + FT + "L0     1" + FT)})},
        {"field shorter than its formats", Module(description, {Record(1, "CEL0  " + FT)})},
        {"tag without description", unknownTag},
        {"record longer than the file", longLength},
        {"truncated record", good.substr(0, good.size() - 4)},
        {"record identifier not first at level 2",
         Module(description, {DdfRecord('D', {{"DATA", "CEL0     1" + FT}, {"0001", "1" + FT}})},
                '2')},
        {"fields out of the descriptive order at level 2",
         Module(description,
                {DdfRecord('D',
                           {{"0001", "1" + FT}, {"DATA", "CEL0     1" + FT}, {"0001", "1" + FT}})},
                '2')},
    };
    for (const Case &c : cases) {
        DdfTestFile file(c.contents);
        int status = -1;
        ASSERT_TRUE(file.OpenDescriptive(status)) << c.what;
        char tag[8], value[64];
        char id;
        int length;
        EXPECT_EQ(ddfReadSubfield(file.Handle(), tag, id, value, length, status), 0) << c.what;
        EXPECT_EQ(status, DDF_FAILED) << c.what;
    }
}

TEST(DdfDataRecord, OutputsThatAreTooSmallAreRefusedAndKept) {
    DdfTestFile file(
        Module(DdfDescription("1000;&", "DATA", "", ""), {Record(1, "a long value" + FT)}));
    int status = -1;
    ASSERT_TRUE(file.OpenDescriptive(status));
    char tag[8], value[64], small[4];
    char id;
    int length;
    ASSERT_EQ(ddfReadSubfield(file.Handle(), tag, id, value, length, status), 1);
    EXPECT_EQ(ddfReadSubfield(file.Handle(), tag, id, small, length, status), 0);
    ASSERT_EQ(ddfReadSubfield(file.Handle(), tag, id, value, length, status), 1);
    EXPECT_STREQ(value, "a long value");
    char label[2], format[2];
    EXPECT_EQ(ddfCheckSubfield(file.Handle(), "DATA", label, format), 1);
    EXPECT_EQ(ddfCheckSubfield(file.Handle(), "NONE", label, format), 0);
}

TEST(DdfDataRecord, EveryTruncationOfAFileFailsCleanly) {
    std::string data;
    for (int i = 0; i < 6; ++i)
        data += "\x12\x34";
    const std::string whole = Module(DdfDescription("2100;&", "GRID", "", "(B(16))"),
                                     {Record(1, "2" + UT + "2" + UT + "3" + UT + data + FT),
                                      Record(2, "2" + UT + "3" + UT + "2" + UT + data + FT)});
    for (size_t size = 0; size < whole.size(); ++size) {
        DdfTestFile file(whole.substr(0, size));
        int status = -1;
        if (!file.OpenDescriptive(status))
            continue;
        file.ReadAll(status);
        EXPECT_NE(status, DDF_IN_FIELD);
    }
}

TEST(DdfDataRecord, AnSdtsDemReadsAsGdalReadsIt) {
    SdtsDem dem;
    dem.rows = 7;
    dem.columns = 9;
    dem.left = 500015;
    dem.top = 4200015;
    for (int i = 0; i < dem.rows * dem.columns; ++i)
        dem.elevations.push_back(static_cast<int16_t>((i * 7919) % 3001 - 800));
    ScratchFolder folder;
    const std::string catalogue = WriteSdtsDem(folder.Path(), dem).string();

    // Our reader walks the cell module subfield by subfield, as the
    // elevation import does.
    DdfTestFile cells(ReadWholeFile(folder.Path() / "DEMCEL0.DDF"));
    int status = -1;
    ASSERT_TRUE(cells.OpenDescriptive(status));
    std::vector<int16_t> ours;
    for (const DdfSubfieldRead &read : cells.ReadAll(status)) {
        if (read.tag != "CVLS")
            continue;
        EXPECT_EQ(read.format, "B(16)");
        EXPECT_EQ(read.label, "!ELEVATION");
        ASSERT_EQ(read.length, 2);
        ours.push_back(static_cast<int16_t>((static_cast<unsigned char>(read.value[0]) << 8) |
                                            static_cast<unsigned char>(read.value[1])));
    }
    EXPECT_EQ(status, DDF_FILE_END);
    EXPECT_EQ(ours, dem.elevations);

    // GDAL's SDTS driver reads the same transfer.
    GDALAllRegister();
    CPLPushErrorHandler(CPLQuietErrorHandler);
    GDALDatasetH dataset = GDALOpen(catalogue.c_str(), GA_ReadOnly);
    CPLPopErrorHandler();
    ASSERT_NE(dataset, nullptr);
    EXPECT_EQ(GDALGetRasterXSize(dataset), dem.columns);
    EXPECT_EQ(GDALGetRasterYSize(dataset), dem.rows);
    std::vector<int16_t> theirs(dem.elevations.size());
    EXPECT_EQ(GDALRasterIO(GDALGetRasterBand(dataset, 1), GF_Read, 0, 0, dem.columns, dem.rows,
                           theirs.data(), dem.columns, dem.rows, GDT_Int16, 0, 0),
              CE_None);
    double transform[6] = {};
    GDALGetGeoTransform(dataset, transform);
    EXPECT_EQ(transform[0], dem.left - dem.spacing / 2);
    EXPECT_EQ(transform[3], dem.top + dem.spacing / 2);
    GDALClose(dataset);
    EXPECT_EQ(theirs, dem.elevations);
}
