#include "Shared1/util/ZYexception.h"
#include "zydf/ZfErrors.h"
#include "zydf/ZfFile.h"
#include "zydf/ZfStorage.h"
#include "zydf/ZyWrapBlocks.h"
#include "zydf/ZyWrapPointLists.h"

#include "../support/TestFiles.h"
#include "H5ToolOutput.h"
#include "ZfFixtureWriter.h"
#include "ZfTestFile.h"

#include <gtest/gtest.h>
#include <hdf5.h>

#include <string>
#include <vector>

namespace {

class ZyWrapBlocksTest : public yvd_test::ZfTestFile {
  protected:
    std::vector<unsigned char> Bytes(const char *name) {
        std::vector<unsigned char> bytes;
        EXPECT_EQ(zwReadPropertyByteVector(m_file, name, bytes), 1);
        return bytes;
    }
    std::string Reopen() {
        const std::string listing = Listing();
        zfOpenFile(m_path.c_str(), &m_file, false);
        return listing;
    }
};

TEST_F(ZyWrapBlocksTest, PackedAndBooleanFlags) {
    EXPECT_EQ(zwWritePropertyBoolVector(m_file, "Bool Test Property", {true, false, true}, -1), 0);
    EXPECT_EQ(Bytes("Bool Test Property"), std::vector<unsigned char>{5});
    EXPECT_EQ(zwiBoolStorageType(m_file, "Bool Test Property"), 1);
    std::vector<bool> flags;
    EXPECT_EQ(zwReadPropertyBool(m_file, "Bool Test Property", flags), 1);
    EXPECT_EQ(flags, (std::vector<bool>{true, false, true}));

    const unsigned char bytes[3] = {0, 1, 0};
    EXPECT_GE(zwWritePropertyBoolean(m_file, "Boolean Test Property", 3, bytes, -1), 0);
    EXPECT_EQ(zwiBoolStorageType(m_file, "Boolean Test Property"), 2);
    std::vector<char> back;
    EXPECT_EQ(zwReadPropertyBoolean(m_file, "Boolean Test Property", back), 1);
    EXPECT_EQ(back, (std::vector<char>{0, 1, 0}));

    std::vector<bool> nine(9, false);
    nine[8] = true;
    zwWritePropertyBoolVector(m_file, "Nine", nine, 1);
    EXPECT_EQ(Bytes("Nine"), (std::vector<unsigned char>{0, 1}));

    EXPECT_EQ(zwWritePropertyBoolVector(m_file, "Empty", {}, -1), 1);
    EXPECT_EQ(zwiBoolStorageType(m_file, "Empty"), -1);
    EXPECT_EQ(zwReadPropertyBool(m_file, "Empty", flags), -1);
}

// Writing over a longer set leaves exactly the new flags; a set beyond the
// earlier maximum is refused.
TEST_F(ZyWrapBlocksTest, RewrittenFlagsLeaveNoStaleTail) {
    zwWritePropertyBoolVector(m_file, "Flags", std::vector<bool>(32, true), -1);
    std::vector<bool> sixteen(16, false);
    sixteen[15] = true;
    zwWritePropertyBoolVector(m_file, "Flags", sixteen, -1);
    EXPECT_EQ(Bytes("Flags"), (std::vector<unsigned char>{0, 128}));
    std::vector<bool> back;
    zwReadPropertyBool(m_file, "Flags", back);
    EXPECT_EQ(back, sixteen);
    EXPECT_THROW(zwWritePropertyBoolVector(m_file, "Flags", std::vector<bool>(40, true), -1),
                 zyl::ZYFileError);
}

TEST_F(ZyWrapBlocksTest, ByteArraysAndRanges) {
    const struct {
        const char *name;
        int n;
        const char *layout;
    } cases[] = {
        {"B250", 250, "{250/250} chunk {10}, native unsigned char"},
        {"B150000", 150000, "{150000/150000} chunk {1000} deflate 1, native unsigned char"},
        {"B5", 5, "{3/5} chunk {5}, native unsigned char"} /* cut to 3 below */,
        {"B0", 0, "{0/0} contiguous, native unsigned char"}};
    for (const auto &c : cases) {
        const std::vector<unsigned char> bytes(static_cast<size_t>(c.n), 7);
        EXPECT_GE(zwWritePropertyByteArray(m_file, c.name, c.n, bytes.data(), c.n > 1000 ? 1 : -1),
                  0)
            << c.name;
    }
    const std::vector<unsigned char> shorter(3, 9);
    zwWritePropertyByteArray(m_file, "B5", 3, shorter.data(), -1);
    EXPECT_EQ(Bytes("B5"), shorter);
    unsigned char range[4];
    EXPECT_EQ(zwiReadByteRange(m_file, "B5", 2, 4, range), ZF_ERR_SIZE);
    const std::string listing = Reopen();
    for (const auto &c : cases)
        EXPECT_EQ(yvd_test::H5LsLayout(listing, c.name), c.layout) << c.name;
    EXPECT_TRUE(Bytes("B0").empty());
}

TEST_F(ZyWrapBlocksTest, HyperslabWritesCheckTypeAndMaximum) {
    yvd_test::ZfFixtureWriter::Dataset(m_file, "Ints", H5T_NATIVE_INT, H5T_NATIVE_INT, {4},
                                       std::vector<int>{1, 2, 3, 4});
    const unsigned char bytes[8] = {};
    EXPECT_EQ(zwiWriteHyperslab(m_file, "Ints", 0, 4, bytes), ZF_ERR_DATASET);
    EXPECT_EQ(zwiWriteHyperslab(m_file, "Missing", 0, 4, bytes), ZF_ERR_DATASET);
    int chunk = 20;
    const zf_hsize_t maximum = 10;
    ASSERT_GE(
        zwiCreateExtendableDataset(m_file, "Ten", H5T_NATIVE_UCHAR, &chunk, 1, &maximum, -1, true),
        0);
    EXPECT_EQ(chunk, 10);
    EXPECT_EQ(zwiWriteHyperslab(m_file, "Ten", 5, 8, bytes), ZF_ERR_DATASET);
    EXPECT_EQ(Bytes("Ten").size(), 1u);
}

TEST_F(ZyWrapBlocksTest, ThreeDimensionalBlocks) {
    int chunk[3] = {6, 6, 6};
    ASSERT_GE(zwiCreateExtendableDataset(m_file, "Double Property", H5T_NATIVE_DOUBLE, chunk, 3,
                                         nullptr, 1, true),
              0);
    const double first[3] = {1, 2, 3}, second[3] = {4, 5, 6}, again[3] = {7, 8, 9};
    EXPECT_GE(zwWriteDoubleBlock3D(m_file, "Double Property", 0, 3, 0, 1, 0, 1, first), 0);
    EXPECT_GE(zwWriteDoubleBlock3D(m_file, "Double Property", 0, 3, 1, 1, 0, 1, second), 0);
    EXPECT_GE(zwWriteDoubleBlock3D(m_file, "Double Property", 0, 3, 0, 1, 0, 1, again), 0);
    EXPECT_EQ(zwWriteDoubleBlock3D(m_file, "Missing", 0, 3, 0, 1, 0, 1, again), ZF_ERR_DATASET);
    Reopen();
    double back[3] = {};
    EXPECT_GE(zftReadDoubleBlock3D(m_file, "Double Property", 0, 3, 0, 1, 0, 1, back), 0);
    EXPECT_NEAR(back[2], 9, 1e-5);
    EXPECT_GE(zftReadDoubleBlock3D(m_file, "Double Property", 0, 3, 1, 1, 0, 1, back), 0);
    EXPECT_NEAR(back[0], 4, 1e-5);
    EXPECT_EQ(zftReadDoubleBlock3D(m_file, "Double Property", 0, 3, 2, 1, 0, 1, back), ZF_ERR_SIZE);
}

TEST_F(ZyWrapBlocksTest, PointLists) {
    const std::vector<std::vector<Pt2d>> loops{{{0, 0}, {1, 0}, {1, 1}}, {}, {{5, 6}}};
    ASSERT_TRUE(zwWritePointsXY(loops, m_file, "Loops"));
    EXPECT_FALSE(zwWritePointsXY(loops, m_file, "Loops"));
    std::vector<std::vector<Pt2d>> back{{{9, 9}}};
    ASSERT_TRUE(zwReadPointsXY(back, m_file, "Loops"));
    ASSERT_EQ(back.size(), 3u);
    EXPECT_EQ(back[0].size(), 3u);
    EXPECT_EQ(back[0][2].y, 1);
    EXPECT_TRUE(back[1].empty());
    EXPECT_EQ(back[2][0].x, 5);
    EXPECT_FALSE(zwReadPointsXY(back, m_file, "Missing"));
}

} // namespace
