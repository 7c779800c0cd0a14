#include "Shared1/dataio/StreamUtilities.h"

#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <string>

TEST(StreamUtilities, PositionsSizeAndProgress) {
    FILE *f = std::tmpfile();
    std::fputs("0123456789", f);
    ASSERT_TRUE(daFileSeek(f, 4, SEEK_SET));
    EXPECT_EQ(daFileSize(f), 10);
    EXPECT_EQ(daFileTell(f), 4);
    double fraction = -1.0;
    EXPECT_EQ(daFileProgress(f, 10, &fraction), 4);
    EXPECT_DOUBLE_EQ(fraction, 0.4);
    ASSERT_TRUE(daFileSeek(f, 0, SEEK_SET));
    fraction = -1.0;
    EXPECT_EQ(daFileProgress(f, 10, &fraction), 0);
    EXPECT_EQ(fraction, -1.0);
    EXPECT_FALSE(daFileSeek(f, -20, SEEK_CUR));
    std::fclose(f);
}

TEST(StreamUtilities, BinaryRealsWithAndWithoutSwapping) {
    FILE *f = std::tmpfile();
    const unsigned char bytes[] = {0x3F, 0xF0, 0, 0, 0, 0, 0, 0, 0x00, 0x00, 0x80, 0x3F, 0x01};
    std::fwrite(bytes, 1, sizeof bytes, f);
    std::rewind(f);
    double value = 0.0;
    EXPECT_EQ(daReadBinaryReal(f, true, true, &value), 1);
    EXPECT_EQ(value, 1.0);
    value = 0.0;
    EXPECT_EQ(daReadBinaryReal(f, false, false, &value), 1);
    EXPECT_EQ(value, 1.0);
    value = 7.0;
    EXPECT_EQ(daReadBinaryReal(f, false, false, &value), 0);
    EXPECT_EQ(value, 7.0);
    std::fclose(f);
}

TEST(StreamUtilities, BinaryFileLooksAtTheFirstFiftyBytes) {
    yvd_test::ScratchFolder folder;
    EXPECT_EQ(daIsBinaryFile(folder.Write("text", std::string(49, 'a')).c_str()), 0);
    EXPECT_EQ(daIsBinaryFile(folder.Write("empty", "").c_str()), 0);
    EXPECT_EQ(daIsBinaryFile(folder.Write("zero50", std::string(49, 'a') + '\0').c_str()), 1);
    EXPECT_EQ(daIsBinaryFile(folder.Write("zero51", std::string(50, 'a') + '\0').c_str()), 0);
    EXPECT_EQ(daIsBinaryFile((folder.Path() / "missing").c_str()), -1);
}
