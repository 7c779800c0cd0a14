#include "shared/datasets/BinaryDatasetFile.h"

#include "shared/datasets/reftimerec.h"
#include "shared/general/gen_messages.h"
#include "support/TestFiles.h"
#include "support/ToolRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Builds fixture files field by field in either byte order, with optional
// Fortran record markers.
class FixtureBytes {
  public:
    explicit FixtureBytes(bool bigEndian) : m_big(bigEndian) {}
    FixtureBytes &Int(std::int32_t v) { return Raw(&v, 4); }
    FixtureBytes &Float(float v) { return Raw(&v, 4); }
    FixtureBytes &Double(double v) { return Raw(&v, 8); }
    FixtureBytes &Flag(int width, std::uint32_t v) {
        if (width == 1) {
            const auto byte = static_cast<unsigned char>(v);
            return Raw(&byte, 1);
        }
        if (width == 2) {
            const auto half = static_cast<std::uint16_t>(v);
            return Raw(&half, 2);
        }
        return Raw(&v, 4);
    }
    // The position the next field will have.
    std::int64_t Size() const { return static_cast<std::int64_t>(m_bytes.size()); }
    const std::string &Bytes() const { return m_bytes; }

  private:
    FixtureBytes &Raw(const void *data, std::size_t size) {
        std::string field(static_cast<const char *>(data), size);
        if (m_big)
            std::reverse(field.begin(), field.end());
        m_bytes += field;
        return *this;
    }
    bool m_big;
    std::string m_bytes;
};

std::vector<std::int32_t> IntsOf(const std::string &bytes, std::size_t from, std::size_t count) {
    std::vector<std::int32_t> ints(count);
    std::memcpy(ints.data(), bytes.data() + from, count * 4);
    return ints;
}

class BinaryDatasetFile : public ::testing::Test {
  protected:
    void SetUp() override {
        gnGetMessageHooks().beep = [this] { messages.push_back("beep"); };
        gnGetMessageHooks().showMessage = [this](int kind, const std::string &text) {
            messages.push_back(std::to_string(kind) + " " + text);
        };
    }
    void TearDown() override { gnGetMessageHooks() = gnMessageHooks(); }

    std::string PathOf(const std::string &name) const { return (folder.Path() / name).string(); }

    // A TIN dataset file holding the header and a scalar information block:
    // 100 bytes.
    std::FILE *HundredByteFile(const std::string &name) {
        std::FILE *file = fnInitializeBinaryFile(3000, 1, PathOf(name));
        EXPECT_NE(file, nullptr);
        EXPECT_EQ(fnWriteDataSetInfoToBinaryFile(3, 3, 3, "depth", file), 28);
        return file;
    }

    yvd_test::ScratchFolder folder;
    std::vector<std::string> messages;
};

} // namespace

TEST_F(BinaryDatasetFile, HeaderAndInformationBlocksHaveTheirFixedLayout) {
    std::FILE *file = fnInitializeBinaryFile(3000, 1, PathOf("a.scl"));
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(fnWriteDataSetInfoToBinaryFile(10, 6, 3, "new_dataset", file), 28);
    EXPECT_EQ(fnWriteVectorDataSetInfoToBinaryFile(10, 6, 3, 2, std::string(45, 'v'), file), 100);
    std::fclose(file);
    const std::string bytes = yvd_test::ReadWholeFile(PathOf("a.scl"));
    ASSERT_EQ(bytes.size(), 28u + 72u + 80u);
    EXPECT_EQ(IntsOf(bytes, 0, 7), (std::vector<std::int32_t>{3000, 100, 1, 110, 4, 120, 1}));
    EXPECT_EQ(IntsOf(bytes, 28, 8), (std::vector<std::int32_t>{130, 160, 3, 170, 10, 180, 6, 190}));
    EXPECT_EQ(bytes.substr(60, 40), "new_dataset" + std::string(29, '\0'));
    EXPECT_EQ(IntsOf(bytes, 100, 10),
              (std::vector<std::int32_t>{140, 150, 2, 160, 3, 170, 10, 180, 6, 190}));
    // A name longer than the field is cut to 40 characters, without a zero.
    EXPECT_EQ(bytes.substr(140, 40), std::string(40, 'v'));
    EXPECT_TRUE(messages.empty());
}

TEST_F(BinaryDatasetFile, StepsAppendAndAnswerTheOffsetBehindTheirCard) {
    const float values[] = {1.5f, -2.0f, 3.25f};
    const unsigned char flags[] = {1, 0};

    std::FILE *plain = HundredByteFile("plain.scl");
    EXPECT_EQ(fnWriteScalarTimeStepToBinaryFile(3, 2, nullptr, values, 0.5, plain), 104);
    std::fclose(plain);
    EXPECT_EQ(std::filesystem::file_size(PathOf("plain.scl")), 121u);

    std::FILE *flagged = HundredByteFile("flagged.scl");
    EXPECT_EQ(fnWriteScalarTimeStepToBinaryFile(3, 2, flags, values, 0.5, flagged), 104);
    std::fclose(flagged);
    EXPECT_EQ(std::filesystem::file_size(PathOf("flagged.scl")), 123u);

    std::FILE *vector = HundredByteFile("vector.scl");
    const Pt3d vectors[] = {{1, 2, 3}, {4, 5, 6}};
    EXPECT_EQ(fnWriteVectorTimeStepToBinaryFile(2, 2, nullptr, vectors, 1.0, vector), 104);
    std::fclose(vector);
    EXPECT_EQ(std::filesystem::file_size(PathOf("vector.scl")), 133u);
    EXPECT_TRUE(messages.empty());
}

TEST_F(BinaryDatasetFile, WrittenStepsReadBack) {
    std::FILE *file = fnInitializeBinaryFile(3000, 4, PathOf("b.scl"));
    ASSERT_NE(file, nullptr);
    fnWriteDataSetInfoToBinaryFile(3, 2, 1, "depth", file);
    const float first[] = {1, 2, 3};
    const float second[] = {4, 5, 6};
    const unsigned char flags[] = {1, 0};
    const std::int64_t at1 = fnWriteScalarTimeStepToBinaryFile(3, 2, nullptr, first, 0, file);
    const std::int64_t at2 = fnWriteScalarTimeStepToBinaryFile(3, 2, flags, second, 60, file);
    std::fclose(file);

    std::unique_ptr<unsigned char[]> readFlags(new unsigned char[1]);
    std::unique_ptr<float[]> values =
        fnGetScalarDataFromBinaryFile(PathOf("b.scl"), at1, 3, 2, &readFlags);
    ASSERT_TRUE(values);
    EXPECT_EQ(std::vector<float>(values.get(), values.get() + 3), std::vector<float>({1, 2, 3}));
    EXPECT_FALSE(readFlags);

    std::vector<float> all = {-1};
    std::vector<unsigned char> allFlags;
    ASSERT_TRUE(fnReadValuesAndActivity(PathOf("b.scl"), at2, 3, 2, all, allFlags));
    EXPECT_EQ(all, std::vector<float>({-1, 4, 5, 6}));
    EXPECT_EQ(allFlags, std::vector<unsigned char>({1, 0}));

    unsigned char active = 7;
    bool ok = false;
    EXPECT_EQ(fnGetScalarDatumFromBinaryFile(PathOf("b.scl"), at1, 2, active, 2, &ok), 2.0f);
    EXPECT_TRUE(ok);
    EXPECT_EQ(active, 1);
    EXPECT_EQ(fnGetScalarDatumFromBinaryFile(PathOf("b.scl"), at2, 2, active, 2, &ok), 5.0f);
    EXPECT_EQ(active, 0);
    EXPECT_EQ(fnGetScalarDatumFromBinaryFile(PathOf("b.scl"), at2, 3, active, 2, &ok), 6.0f);

    // One buffer read step after step keeps its storage.
    std::vector<float> buffer;
    std::unique_ptr<unsigned char[]> bufferFlags;
    ASSERT_TRUE(fnReadScalarStepInto(PathOf("b.scl"), at2, 3, 2, buffer, bufferFlags));
    EXPECT_EQ(buffer, std::vector<float>({4, 5, 6}));
    ASSERT_TRUE(bufferFlags);
    EXPECT_EQ(bufferFlags[1], 0);
    const float *storage = buffer.data();
    ASSERT_TRUE(fnReadScalarStepInto(PathOf("b.scl"), at1, 3, 2, buffer, bufferFlags));
    EXPECT_EQ(buffer, std::vector<float>({1, 2, 3}));
    EXPECT_EQ(buffer.data(), storage);
    EXPECT_FALSE(bufferFlags);
    EXPECT_TRUE(messages.empty());
    EXPECT_FALSE(fnReadScalarStepInto(PathOf("b.scl"), 1 << 20, 3, 2, buffer, bufferFlags));
}

TEST_F(BinaryDatasetFile, VectorStepsReadBackWithTheirFlags) {
    std::FILE *file = fnInitializeBinaryFile(3000, 5, PathOf("v.scl"));
    ASSERT_NE(file, nullptr);
    fnWriteVectorDataSetInfoToBinaryFile(2, 2, 1, 0, "velocity", file);
    const Pt3d vectors[] = {{1.1, 2, 3}, {-4, 5, 0.1}};
    const unsigned char flags[] = {0, 1};
    const std::int64_t plain = fnWriteVectorTimeStepToBinaryFile(2, 2, nullptr, vectors, 0, file);
    const std::int64_t flagged = fnWriteVectorTimeStepToBinaryFile(2, 2, flags, vectors, 1, file);
    std::fclose(file);

    std::vector<Pt3d> read;
    std::vector<unsigned char> readFlags = {9, 9, 9};
    fnGetVectorDataFromBinaryFile(read, PathOf("v.scl"), plain, 2, 2, readFlags);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].x, static_cast<double>(1.1f));
    EXPECT_EQ(read[1].z, static_cast<double>(0.1f));
    EXPECT_TRUE(readFlags.empty());
    fnGetVectorDataFromBinaryFile(read, PathOf("v.scl"), flagged, 2, 2, readFlags);
    EXPECT_EQ(read[1].y, 5.0);
    EXPECT_EQ(readFlags, std::vector<unsigned char>({0, 1}));
}

TEST_F(BinaryDatasetFile, ReferenceTimeBlockHoldsTheFieldsOfItsUnit) {
    std::FILE *file = fnInitializeBinaryFile(3000, 1, PathOf("t.scl"));
    ASSERT_NE(file, nullptr);
    reftimerec time;
    time.unit = 3;
    time.stepunit = 2;
    time.year = 2020;
    time.month = 3;
    time.day = 1;
    time.hour = 12;
    time.minutes = 30.5;
    EXPECT_EQ(fnWriteRefTimeToBinaryFile(time, file), 28);
    time.unit = 9;
    EXPECT_EQ(fnWriteRefTimeToBinaryFile(time, file), 28 + 36);
    std::fclose(file);
    const std::string bytes = yvd_test::ReadWholeFile(PathOf("t.scl"));
    ASSERT_EQ(bytes.size(), 28u + 36u + 12u);
    EXPECT_EQ(IntsOf(bytes, 28, 7), (std::vector<std::int32_t>{195, 2, 3, 2020, 3, 1, 12}));
    double minutes = 0;
    std::memcpy(&minutes, bytes.data() + 56, 8);
    EXPECT_EQ(minutes, 30.5);
    EXPECT_EQ(IntsOf(bytes, 64, 3), (std::vector<std::int32_t>{195, 2, 9}));
}

TEST_F(BinaryDatasetFile, AnIndependentReaderSeesTheSameLayout) {
    const std::string script =
        yvd_test::DataPath("../support/read_binary_dataset.py").lexically_normal().string();
    if (std::system("python3 -c 'import struct' >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "python3 is not installed";
    std::FILE *file = fnInitializeBinaryFile(3000, 4, PathOf("p.scl"));
    ASSERT_NE(file, nullptr);
    fnWriteDataSetInfoToBinaryFile(2, 2, 7, "depth", file);
    reftimerec time;
    time.unit = 1;
    time.stepunit = 4;
    time.year = 2020;
    time.month = 3;
    time.days = 1.5;
    fnWriteRefTimeToBinaryFile(time, file);
    const float values[] = {0.25f, -8};
    const unsigned char flags[] = {0, 1};
    fnWriteScalarTimeStepToBinaryFile(2, 2, nullptr, values, 0, file);
    fnWriteScalarTimeStepToBinaryFile(2, 2, flags, values, 90, file);
    fnWriteVectorDataSetInfoToBinaryFile(1, 2, 7, 3, "flow", file);
    const Pt3d vector[] = {{1, -2, 0.5}};
    fnWriteVectorTimeStepToBinaryFile(1, 2, flags, vector, 1.5, file);
    std::fclose(file);

    const yvd_test::ToolRun run = yvd_test::RunTool({"python3", script, PathOf("p.scl")});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output, "header 3000 100 4 110 4 120 1\n"
                          "scalar 7 2 2 depth\n"
                          "reftime 4 1 2020 3 1.5\n"
                          "step 132 0 flags values 0.25 -8\n"
                          "step 149 90 flags 0 1 values 0.25 -8\n"
                          "vector 3 7 1 2 flow\n"
                          "step 248 1.5 flags 0 1 values 1 -2 0.5\n");
}

TEST_F(BinaryDatasetFile, SwappedFilesAreReadInTheOtherByteOrder) {
    // 3000 in the other byte order starts with the bytes 00 00 0B B8.
    FixtureBytes bytes(true);
    bytes.Int(3000).Int(100).Int(1).Int(110).Int(4).Int(120).Int(2);
    bytes.Int(200);
    const std::int64_t offset = bytes.Size();
    bytes.Flag(2, 1).Float(2.5f).Flag(2, 1).Flag(2, 0).Flag(2, 0x0101);
    bytes.Float(10).Float(20).Float(30);
    const std::string path = folder.Write("swapped.scl", bytes.Bytes()).string();
    ASSERT_EQ(bytes.Bytes().substr(0, 4), std::string("\0\0\x0b\xb8", 4));

    std::unique_ptr<unsigned char[]> flags;
    std::unique_ptr<float[]> values = fnGetScalarDataFromBinaryFile(path, offset, 3, 3, &flags);
    ASSERT_TRUE(values);
    EXPECT_EQ(std::vector<float>(values.get(), values.get() + 3), std::vector<float>({10, 20, 30}));
    ASSERT_TRUE(flags);
    EXPECT_EQ(std::vector<unsigned char>(flags.get(), flags.get() + 3),
              std::vector<unsigned char>({1, 0, 1}));
    unsigned char active = 9;
    bool ok = false;
    EXPECT_EQ(fnGetScalarDatumFromBinaryFile(path, offset, 2, active, 3, &ok), 20.0f);
    EXPECT_TRUE(ok);
    EXPECT_EQ(active, 0);
    EXPECT_TRUE(messages.empty());
}

TEST_F(BinaryDatasetFile, OldFilesWithRecordMarkersAndWideFields) {
    // A version-1000 file of two values with activity, eight-byte floats and
    // four-byte flags, written sequentially with record markers, swapped.
    FixtureBytes bytes(true);
    bytes.Int(20).Int(1000).Int(2).Int(1).Int(8).Int(4).Int(20);
    bytes.Int(8).Double(0).Int(8).Int(8).Flag(4, 1).Flag(4, 1).Int(8);
    bytes.Int(16).Double(1).Double(2).Int(16);
    const std::int64_t second = bytes.Size();
    bytes.Int(8).Double(30).Int(8).Int(8).Flag(4, 0).Flag(4, 0x100).Int(8);
    bytes.Int(16).Double(3.1).Double(-4).Int(16);
    const std::string path = folder.Write("old.scl", bytes.Bytes()).string();

    std::vector<float> values;
    std::vector<unsigned char> flags;
    ASSERT_TRUE(fnReadValuesAndActivity(path, second, 2, 2, values, flags));
    EXPECT_EQ(values, std::vector<float>({3.1f, -4}));
    EXPECT_EQ(flags, std::vector<unsigned char>({0, 0}));
    unsigned char active = 9;
    EXPECT_EQ(fnGetScalarDatumFromBinaryFile(path, 28, 2, active, 2), 2.0f);
    EXPECT_EQ(active, 1);
    EXPECT_TRUE(messages.empty());
}

TEST_F(BinaryDatasetFile, MarkedVersion3000StepsAndOldVectorFiles) {
    FixtureBytes marked(false);
    marked.Int(20).Int(3000).Int(100).Int(5).Int(110).Int(4).Int(120).Int(1).Int(20);
    marked.Int(200);
    const std::int64_t offset = marked.Size();
    marked.Int(5).Flag(1, 0).Float(7).Int(5).Int(8).Float(1).Float(2).Int(8);
    const std::string path = folder.Write("marked.scl", marked.Bytes()).string();
    unsigned char active = 0;
    EXPECT_EQ(fnGetScalarDatumFromBinaryFile(path, offset, 2, active, 2), 2.0f);
    EXPECT_EQ(active, 1);

    FixtureBytes old(false);
    old.Int(2000).Int(1).Int(1).Int(4).Int(1);
    old.Float(3).Flag(1, 1).Float(1).Float(2).Float(3);
    const std::string oldPath = folder.Write("old.vec", old.Bytes()).string();
    std::vector<Pt3d> vectors;
    std::vector<unsigned char> flags;
    fnGetVectorDataFromBinaryFile(vectors, oldPath, 20, 1, 1, flags);
    ASSERT_EQ(vectors.size(), 1u);
    EXPECT_EQ(vectors[0].z, 3.0);
    EXPECT_EQ(flags, std::vector<unsigned char>({1}));
    EXPECT_TRUE(messages.empty());
}

TEST_F(BinaryDatasetFile, ReadersRefuseWhatTheyCannotRead) {
    FixtureBytes old(false);
    old.Int(1000).Int(10).Int(0).Int(4).Int(1);
    for (int i = 0; i < 11; ++i)
        old.Float(static_cast<float>(i));
    const std::string oldPath = folder.Write("ten.scl", old.Bytes()).string();
    FixtureBytes wide(false);
    wide.Int(1000).Int(1).Int(0).Int(16).Int(1);
    const std::string widePath = folder.Write("wide.scl", wide.Bytes()).string();
    FixtureBytes flag3(false);
    flag3.Int(1000).Int(1).Int(1).Int(4).Int(3);
    const std::string flag3Path = folder.Write("flag3.scl", flag3.Bytes()).string();
    FixtureBytes vector(false);
    vector.Int(2000).Int(1).Int(0).Int(4).Int(1);
    const std::string vectorPath = folder.Write("vector.scl", vector.Bytes()).string();

    struct Case {
        std::string path;
        int valueCount;
        std::string message;
    } cases[] = {
        {oldPath, 12,
         "3 Error reading from scalar file ten.scl. The number of scalars in the file (10) is not "
         "compatible with object size (12)."},
        {widePath, 1,
         "2 File contains 16 byte floating point numbers. Not supported on this machine"},
        {flag3Path, 1, "3 Error reading binary file, (sizeflag is 3, should be 1, 2, or 4)"},
        {vectorPath, 1,
         "3 Error reading binary scalar file vector.scl. (It does not appear to be the correct "
         "format)"},
        {PathOf("missing.scl"), 1, "3 Couldn't open binary scalar file, missing.scl"},
    };
    for (const Case &c : cases) {
        messages.clear();
        std::unique_ptr<unsigned char[]> flags;
        EXPECT_FALSE(fnGetScalarDataFromBinaryFile(c.path, 20, c.valueCount, 1, &flags));
        EXPECT_EQ(messages, std::vector<std::string>({"beep", c.message})) << c.path;
    }

    messages.clear();
    unsigned char active = 0;
    bool ok = true;
    EXPECT_EQ(fnGetScalarDatumFromBinaryFile(oldPath, 20, 11, active, 10, &ok), 0.0f);
    EXPECT_FALSE(ok);
    EXPECT_EQ(messages, std::vector<std::string>(
                            {"beep", "3 Error reading from scalar file ten.scl. The number of "
                                     "scalars in the file (10) is not compatible with index size "
                                     "(10)."}));
    // A read that runs into the end of the file reports nothing but fails.
    messages.clear();
    EXPECT_EQ(fnGetScalarDatumFromBinaryFile(oldPath, 1000, 1, active, 10, &ok), 0.0f);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(fnGetScalarDatumFromBinaryFile(oldPath, 20, 10, active, 10, &ok), 10.0f);
    EXPECT_TRUE(ok);
}

TEST_F(BinaryDatasetFile, WriteFailuresAreReportedAndAnswerZero) {
    EXPECT_EQ(fnInitializeBinaryFile(3000, 1, PathOf("no/such/folder/x.scl")), nullptr);
    EXPECT_EQ(messages,
              std::vector<std::string>(
                  {"beep", "3 Couldn't initialize binary file, " + PathOf("no/such/folder/x.scl") +
                               " for writing. (Check permissions or disk space on "
                               "current device)"}));
    const float values[] = {1};
    EXPECT_EQ(fnWriteScalarTimeStepToBinaryFile(1, 1, nullptr, values, 0, nullptr), 0);

    std::FILE *file = HundredByteFile("r.scl");
    messages.clear();
    EXPECT_EQ(fnWriteScalarTimeStepToBinaryFile(1, 1, nullptr, nullptr, 0, file), 0);
    std::fclose(file);
    EXPECT_EQ(messages,
              std::vector<std::string>({"beep", "3 Error writing to binary data set file. Scalar "
                                                "info not stored! (Check permissions or disk "
                                                "space on current device)"}));
    EXPECT_EQ(std::filesystem::file_size(PathOf("r.scl")), 100u);

    std::FILE *readOnly = std::fopen(PathOf("r.scl").c_str(), "rb");
    messages.clear();
    EXPECT_EQ(fnWriteDataSetInfoToBinaryFile(1, 1, 1, "x", readOnly), 0);
    const Pt3d vector[] = {{1, 2, 3}};
    EXPECT_EQ(fnWriteVectorTimeStepToBinaryFile(1, 1, nullptr, vector, 0, readOnly), 0);
    std::fclose(readOnly);
    ASSERT_EQ(messages.size(), 4u);
    EXPECT_EQ(messages[1], "3 Error writing to binary data set file. Data set info not stored! "
                           "(Check permissions or disk space on current device)");
    EXPECT_EQ(messages[3], "3 Error writing to binary data set file. Vector info not stored! "
                           "(Check permissions or disk space on current device)");
}
