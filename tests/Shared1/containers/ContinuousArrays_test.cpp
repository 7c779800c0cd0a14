#include "Shared1/containers/ContinuousArrays.h"

#include "Shared1/filesystem/TempDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <filesystem>
#include <numeric>

using zyl::EContinuousArray2D;
using zyl::EContinuousArray3D;

namespace {

std::size_t TempFolderFileCount() {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto &entry :
         std::filesystem::directory_iterator(zyl_filesystem::TempDirectoryStd()))
        ++count;
    return count;
}

} // namespace

TEST(ContinuousArrays, SizesAndEmptiness) {
    EContinuousArray2D<int> empty2;
    EXPECT_EQ(empty2.GetSize1(), -1);
    EXPECT_EQ(empty2.GetSize2(), -1);
    EXPECT_EQ(*empty2, nullptr);
    EXPECT_TRUE(empty2.IsEmpty());
    EContinuousArray3D<double> empty3;
    EXPECT_EQ(empty3.GetSize1(), -1);
    EXPECT_EQ(empty3.GetSize2(), -1);
    EXPECT_EQ(empty3.GetSize3(), -1);

    EContinuousArray2D<int> d(2, 3, 4);
    EXPECT_EQ(std::count(*d, *d + 6, 4), 6);
    d.SetSize(3, 6);
    ASSERT_NE(*d, nullptr);
    d[2][5] = 1; // the last of 18 elements
    d.SetSize(2, -1);
    EXPECT_EQ(*d, nullptr);
    EXPECT_EQ(d.GetSize1(), 2);
    EXPECT_EQ(d.GetSize2(), -1);

    struct Case {
        int size1, size2, size3;
        bool empty;
    };
    for (const Case &c :
         {Case{0, 1, 1, true}, Case{1, 0, 1, true}, Case{1, 1, 0, true}, Case{1, 1, 1, false}}) {
        EContinuousArray2D<int> two(c.size1, c.size2);
        EXPECT_EQ(two.IsEmpty(), c.size1 <= 0 || c.size2 <= 0);
        EContinuousArray3D<int> three(c.size1, c.size2, c.size3);
        EXPECT_EQ(three.IsEmpty(), c.empty);
        EXPECT_EQ(*three == nullptr, c.empty);
    }
}

TEST(ContinuousArrays, ElementsInRowMajorOrder) {
    const int ints[] = {0, 1, 2, 10, 11, 12};
    EContinuousArray2D<int> d2(2, 3, ints);
    EXPECT_EQ(d2.at(0, 2), 2);
    EXPECT_EQ(d2.at(1, 0), 10);
    EXPECT_EQ(d2[1], *d2 + 3);

    const double doubles[] = {0, 1, 10, 11, 100, 101, 110, 111};
    EContinuousArray3D<double> d3(2, 2, 2, doubles);
    EXPECT_EQ(d3.at(0, 1, 0), 10);
    EXPECT_EQ(d3.at(1, 0, 1), 101);
    EXPECT_EQ(d3.at(1, 1, 1), 111);
    EXPECT_EQ(d3[1][1][0], 110);
}

TEST(ContinuousArrays, BoundsAndSlabViews) {
    EContinuousArray3D<int> d(2, 4, 7, 10);
    EXPECT_EQ(d.at(0, 0, 0), 10);
    EXPECT_EQ(d.at(1, 3, 6), 10);
    for (auto index :
         {std::array{2, 0, 0}, std::array{0, 4, 0}, std::array{0, 0, 7}, std::array{-1, 0, 0}}) {
        try {
            d.at(index[0], index[1], index[2]);
            FAIL();
        } catch (const std::out_of_range &error) {
            EXPECT_STREQ(error.what(), "Index is out of range.");
        }
    }
    EXPECT_EQ(d[0].GetSize1(), 4);
    EXPECT_EQ(d[0].GetSize2(), 7);
    EXPECT_EQ(*d[1], *d + 28);

    EContinuousArray2D<int> d2(2, 4, 10);
    EXPECT_EQ(d2[1][3], 10);
    EXPECT_EQ(d2[1], &d2.at(1, 0));
    EXPECT_THROW(d2.at(2, 0), std::out_of_range);
    EXPECT_THROW(d2.at(0, 4), std::out_of_range);
}

TEST(ContinuousArrays, NestedVectorsBothWays) {
    EContinuousArray2D<double> rows(
        std::vector<std::vector<double>>{{3.3, 3.3, 3.3}, {4.4, 4.4, 4.4}});
    EXPECT_EQ(rows.GetSize1(), 2);
    EXPECT_EQ(rows.GetSize2(), 3);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(rows.at(0, k), 3.3);
        EXPECT_EQ(rows.at(1, k), 4.4);
    }

    const int ints[] = {1, 2, 3, 4, 5, 6};
    std::vector<std::vector<int>> v2;
    EContinuousArray2D<int>(2, 3, ints).ToVector(v2);
    EXPECT_EQ(v2, (std::vector<std::vector<int>>{{1, 2, 3}, {4, 5, 6}}));

    EContinuousArray3D<double> d3(2, 3, 4);
    double next = 1;
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 4; ++k)
                d3[i][j][k] = next++;
    std::vector<std::vector<std::vector<double>>> v3;
    d3.ToVector(v3);
    EXPECT_EQ(v3[0][0][0], 1);
    EXPECT_EQ(v3[0][1][0], 5);
    EXPECT_EQ(v3[1][0][0], 13);
    EXPECT_EQ(v3[1][2][3], 24);

    EContinuousArray3D<double> again(v3);
    EXPECT_TRUE(again.equals(d3));
    EXPECT_TRUE(EContinuousArray3D<double>(v3).equals(again));
    EXPECT_TRUE(EContinuousArray3D<int>().equals(EContinuousArray3D<int>()));
    auto changed = v3;
    changed[1][2][3] = 0;
    EXPECT_FALSE(EContinuousArray3D<double>(changed).equals(d3));
    changed = v3;
    changed[1].pop_back();
    changed[0].pop_back();
    EXPECT_FALSE(EContinuousArray3D<double>(changed).equals(d3));

    // A shorter later row stops the copy; what came before stays.
    EContinuousArray2D<int> ragged;
    EXPECT_THROW(ragged.Set({{1, 2}, {3}}), std::out_of_range);
    EXPECT_EQ(ragged.GetSize1(), 2);
    EXPECT_EQ(ragged.at(1, 0), 3);

    std::vector<std::vector<int>> none;
    EContinuousArray2D<int> negative;
    negative.ToVector(none);
    EXPECT_TRUE(none.empty());
}

TEST(ContinuousArrays, SetAllClearAndCopies) {
    EContinuousArray2D<int> d2(2, 3);
    d2.SetAll(6);
    EXPECT_EQ(std::count(*d2, *d2 + 6, 6), 6);
    EContinuousArray3D<double> d3(2, 3, 4);
    d3.SetAll(6.5);
    EXPECT_EQ(std::count(*d3, *d3 + 24, 6.5), 24);
    d3.Clear();
    EXPECT_EQ(*d3, nullptr);
    EXPECT_EQ(d3.GetSize1(), -1);
    EXPECT_EQ(d3.GetSize3(), -1);

    EContinuousArray3D<int> sevens(2, 3, 5, 7);
    sevens.m_dat.m_useMappedArray = true;
    EContinuousArray3D<int> copy(sevens);
    EXPECT_EQ(copy.GetSize3(), 5);
    EXPECT_NE(*copy, *sevens);
    EXPECT_EQ((*copy)[0], 7);
    EXPECT_EQ((*copy)[29], 7);
    EXPECT_FALSE(copy.m_dat.m_useMappedArray);
    EContinuousArray3D<int> emptyCopy{EContinuousArray3D<int>()};
    EXPECT_EQ(*emptyCopy, nullptr);
}

TEST(ContinuousArrays, BorrowedBlocks) {
    std::vector<double> values(30, 1.5);
    {
        EContinuousArray2D<double> d(4, 4, 0.0);
        d.Set2DArrayNoDelete(values.data(), 5, 6);
        EXPECT_EQ(d.GetSize1(), 5);
        EXPECT_EQ(d.GetSize2(), 6);
        EXPECT_TRUE(d.m_dat.m_noDelete);
        d[4][5] = 2.5;
        // A new size takes a block of the array's own, which it frees again.
        EContinuousArray2D<double> later(3, 3, 0.0);
        later.Set2DArrayNoDelete(values.data(), 5, 6);
        later.SetSize(2, 2);
        EXPECT_FALSE(later.m_dat.m_noDelete);
        EXPECT_NE(*later, values.data());
    }
    EXPECT_EQ(values[29], 2.5);
    EXPECT_EQ(values[0], 1.5);
}

TEST(ContinuousArrays, MappedStorage) {
    const std::size_t before = TempFolderFileCount();
    {
        ArrayDat<double> dat;
        dat.m_useMappedArray = true;
        dat.Alloc(10);
        ASSERT_NE(dat.m_mArr, nullptr);
        EXPECT_EQ(dat.m_ptr, dat.m_mArr->data());
        const std::string first = dat.m_mArr->FilePath();
        dat.Alloc(20);
        EXPECT_FALSE(std::filesystem::exists(first));
        EXPECT_EQ(dat.m_mArr->size(), 20u);
        EXPECT_EQ(TempFolderFileCount(), before + 1);
        dat.Delete();
        EXPECT_EQ(dat.m_mArr, nullptr);
        EXPECT_EQ(TempFolderFileCount(), before);

        EContinuousArray2D<int> grid;
        grid.m_dat.m_useMappedArray = true;
        grid.SetSize(100, 100);
        grid.SetAll(3);
        EXPECT_EQ(grid.at(99, 99), 3);
        EXPECT_EQ(TempFolderFileCount(), before + 1);
    }
    EXPECT_EQ(TempFolderFileCount(), before);
}

TEST(ContinuousArrays, SizesBeyondTheMemoryLeaveAnEmptyArray) {
    EContinuousArray2D<double> d2(3, 3, 1.0);
    EXPECT_THROW(d2.SetSize(INT_MAX, INT_MAX), std::bad_alloc);
    EXPECT_EQ(*d2, nullptr);
    EXPECT_EQ(d2.GetSize1(), -1);
    EXPECT_TRUE(d2.IsEmpty());
    d2.SetSize(2, 2);
    d2.SetAll(1);
    EXPECT_EQ(d2.at(1, 1), 1);

    // The product of three sizes overflows 64 bits.
    EContinuousArray3D<int> d3(2, 2, 2, 1);
    EXPECT_THROW(d3.SetSize(INT_MAX, INT_MAX, INT_MAX), std::bad_alloc);
    EXPECT_EQ(*d3, nullptr);
    EXPECT_EQ(d3.GetSize2(), -1);

    // A mapped block that can't be made.
    EContinuousArray3D<double> mapped;
    mapped.m_dat.m_useMappedArray = true;
    EXPECT_THROW(mapped.SetSize(1 << 30, 1 << 30, 1), zyl::CustomMessageException);
    EXPECT_EQ(mapped.m_dat.m_mArr, nullptr);
    EXPECT_EQ(mapped.GetSize1(), -1);
}
