#include "zydf/ZfDatasets.h"
#include "zydf/ZfErrors.h"
#include "zydf/ZfFile.h"
#include "zydf/ZfTimestepHelpers.h"

#include "../support/TestFiles.h"
#include "H5ToolOutput.h"
#include "ZfFixtureWriter.h"
#include "ZfTestFile.h"

#include <gtest/gtest.h>
#include <hdf5.h>

#include <string>
#include <vector>

namespace {

using yvd_test::ZfFixtureWriter;

class ZfDatasetsTest : public yvd_test::ZfTestFile {
  protected:
    static std::vector<double> Times(hid_t group) {
        int count = 0;
        zfGetTimestepCount(group, &count);
        std::vector<double> times(static_cast<size_t>(count));
        EXPECT_GE(zfReadTimes(group, count, times.data()), 0);
        return times;
    }
    static int IntAttribute(hid_t group, const char *name) {
        int value = -99;
        const hid_t attribute = H5Aopen(group, name, H5P_DEFAULT);
        H5Aread(attribute, H5T_NATIVE_INT, &value);
        H5Aclose(attribute);
        return value;
    }
};

TEST_F(ZfDatasetsTest, StepsAppendRowsAndSeries) {
    zf_hid_t group = -1;
    ASSERT_GT(zfCreateScalarDatasetGroup(m_file, "Depth", "m", "hours", 1, &group), 0);
    const float first[3] = {1, 2, 3}, second[3] = {4, 5, 6};
    ASSERT_GE(zfWriteScalarTimestep(group, 0.5, 3, first, 1, 3), 0);
    EXPECT_EQ(IntAttribute(group, "Data Type"), 0);
    ASSERT_GE(zfWriteScalarTimestep(group, 1.5, 3, second, 4, 6), 0);
    const unsigned char flags[2] = {1, 0};
    ASSERT_GE(zfWriteActivityTimestep(group, 2, flags), 0);

    EXPECT_EQ(Times(group), (std::vector<double>{0.5, 1.5}));
    float values[3] = {}, maxima[2] = {};
    EXPECT_GE(zfReadScalarValuesTimestep(group, 2, 3, values), 0);
    EXPECT_EQ(std::vector<float>(values, values + 3), (std::vector<float>{4, 5, 6}));
    EXPECT_GE(zfReadMaxs(group, 2, maxima), 0);
    EXPECT_EQ(maxima[1], 6);
    int count = 0;
    EXPECT_EQ(zfGetValueCount(group, &count), 1);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(zfGetActiveValueCount(group, &count), 1);
    EXPECT_EQ(count, 2);
    unsigned char back[2] = {9, 9};
    EXPECT_GE(zfReadActivityTimestep(group, 1, 2, back), 0);
    EXPECT_EQ(back[0], 1);
    EXPECT_EQ(back[1], 0);
    H5Gclose(group);

    const std::string listing = Listing();
    const struct {
        const char *name;
        const char *layout;
    } cases[] = {
        {"Depth/Times", "{2/Inf} chunk {10} deflate 1, native double"},
        {"Depth/Values", "{2/Inf, 3/3} chunk {1, 3} deflate 1, native float"},
        {"Depth/Mins", "{2/Inf} chunk {10} deflate 1, native float"},
        {"Depth/Maxs", "{2/Inf} chunk {10} deflate 1, native float"},
        {"Depth/Active", "{1/Inf, 2/2} chunk {1, 2} deflate 1, native unsigned char"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(yvd_test::H5LsLayout(listing, c.name), c.layout) << c.name;
}

// A step that does not fit is refused before anything of it is written.
TEST_F(ZfDatasetsTest, RefusedStepsLeaveTheGroupInStep) {
    zf_hid_t group = -1;
    ASSERT_GT(zfCreateScalarDatasetGroup(m_file, "D", "m", "s", -1, &group), 0);
    const float values[4] = {1, 2, 3, 4};
    ASSERT_GE(zfWriteScalarTimestep(group, 1, 3, values, 1, 3), 0);
    EXPECT_EQ(zfWriteScalarTimestep(group, 2, 4, values, 1, 4), ZF_ERR_DATASET);
    EXPECT_EQ(zfWriteScalarTimestep(group, 2, 0, values, 1, 4), ZF_ERR_NO_VALUES);
    EXPECT_EQ(Times(group), std::vector<double>{1});
    H5Ldelete(group, "Maxs", H5P_DEFAULT);
    EXPECT_EQ(zfWriteScalarTimestep(group, 2, 3, values, 1, 3), ZF_ERR_INCONSISTENT);
    EXPECT_EQ(Times(group), std::vector<double>{1});
    H5Gclose(group);
}

TEST_F(ZfDatasetsTest, NumTimesBoundsTheValidSteps) {
    zf_hid_t group = -1;
    ASSERT_GT(zfCreateScalarDatasetGroup(m_file, "D", "m", "s", -1, &group), 0);
    const float row[2] = {1, 2};
    for (int step = 0; step < 5; ++step)
        ASSERT_GE(zfWriteScalarTimestep(group, step, 2, row, 1, 2), 0);
    ZfFixtureWriter::IntAttribute(group, "NumTimes", 3);
    const float next[2] = {7, 8};
    ASSERT_GE(zfWriteScalarTimestep(group, 30, 2, next, 7, 8), 0);
    EXPECT_EQ(IntAttribute(group, "NumTimes"), 4);
    EXPECT_EQ(Times(group), (std::vector<double>{0, 1, 2, 30}));
    float values[2] = {};
    EXPECT_GE(zfReadScalarValuesTimestep(group, 4, 2, values), 0);
    EXPECT_EQ(values[1], 8);
    double times[5];
    EXPECT_EQ(zftReadDset1DDouble(group, "Times", 5, times), ZF_ERR_DATASET);
    H5Gclose(group);
}

TEST_F(ZfDatasetsTest, FillValueGroupsGetExtendableNarrowChunks) {
    zf_hid_t group = -1;
    ASSERT_GT(zfCreateScalarDatasetGroup(m_file, "D", "m", "s", -1, &group), 0);
    const hsize_t one = 1;
    const float fill = -999;
    const hid_t space = H5Screate_simple(1, &one, &one);
    const hid_t attribute = H5Acreate2(group, "DatasetExtendFillValue", H5T_NATIVE_FLOAT, space,
                                       H5P_DEFAULT, H5P_DEFAULT);
    H5Awrite(attribute, H5T_NATIVE_FLOAT, &fill);
    H5Aclose(attribute);
    H5Sclose(space);
    const std::vector<float> values(120, 1.0f);
    ASSERT_GE(zfWriteScalarTimestep(group, 0, 120, values.data(), 1, 1), 0);
    H5Gclose(group);
    EXPECT_EQ(yvd_test::H5LsLayout(Listing(), "D/Values"),
              "{1/Inf, 120/Inf} chunk {1, 50}, native float");
}

// Read-only layouts as other programs write them: a vector dataset and the
// sparse "Indices" layout.
TEST_F(ZfDatasetsTest, ReadsVectorAndSparseLayouts) {
    ZfFixtureWriter writer(m_file);
    const hid_t vector = writer.Group("V", "DATASET VECTOR");
    ZfFixtureWriter::Dataset(vector, "Times", H5T_IEEE_F64LE, H5T_NATIVE_DOUBLE, {1},
                             std::vector<double>{0}, true);
    ZfFixtureWriter::Dataset(vector, "Values", H5T_IEEE_F32LE, H5T_NATIVE_FLOAT, {1, 2, 2},
                             std::vector<float>{1, 2, 3, 4}, true);
    int count = 0;
    EXPECT_EQ(zfGetValueCount(vector, &count), 1);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(zfGetVectorComponentCount(vector, &count), 1);
    EXPECT_EQ(count, 2);
    float components[4] = {};
    EXPECT_GE(zfReadVectorValuesTimestep(vector, 1, 2, 2, components), 0);
    EXPECT_EQ(components[2], 3);
    EXPECT_EQ(zfReadScalarValuesTimestep(vector, 1, 2, components), ZF_ERR_DATASET);
    EXPECT_EQ(zfGetActiveValueCount(vector, &count), 1);
    EXPECT_EQ(count, 0);
    H5Gclose(vector);

    const hid_t sparse = writer.Group("S", "DATASET SCALAR");
    ZfFixtureWriter::Dataset(sparse, "Times", H5T_IEEE_F64LE, H5T_NATIVE_DOUBLE, {1},
                             std::vector<double>{0}, true);
    ZfFixtureWriter::Dataset(sparse, "Values", H5T_IEEE_F32LE, H5T_NATIVE_FLOAT, {1, 3},
                             std::vector<float>{9, 10, 20}, true);
    ZfFixtureWriter::Dataset(sparse, "Indices", H5T_STD_I32LE, H5T_NATIVE_INT, {1, 3},
                             std::vector<int>{-1, 4, 2}, true);
    EXPECT_EQ(zfGetValueCount(sparse, &count), 1);
    EXPECT_EQ(count, 2);
    float items[4] = {-5, -5, -5, -5};
    EXPECT_GE(zfReadScalarValuesTimestep(sparse, 1, 4, items), 0);
    EXPECT_EQ(std::vector<float>(items, items + 4), (std::vector<float>{-5, 20, -5, 10}));
    double asDoubles[2] = {-5, -5};
    EXPECT_GE(zftReadScalarValuesPortion(sparse, 1, 3, 2, asDoubles, nullptr), 0);
    EXPECT_EQ(asDoubles[1], 10);
    H5Gclose(sparse);
}

TEST_F(ZfDatasetsTest, GroupsAreFoundAndReplaced) {
    zf_hid_t group = -1;
    ASSERT_GT(zfCreateScalarDatasetGroup(m_file, "Sets/A", "m", "s", -1, &group), 0);
    const float value = 1;
    zfWriteScalarTimestep(group, 0, 1, &value, 1, 1);
    H5Gclose(group);
    ASSERT_GT(zfCreateScalarDatasetGroup(m_file, "Sets/A", "ft", "s", -1, &group), 0);
    int steps = 0;
    EXPECT_EQ(zfGetTimestepCount(group, &steps), ZF_ERR_DATASET); // the old steps are gone
    H5Gclose(group);
    zfCreateMultiDatasetsGroup(m_file, "Multi", "0a1b2c3d-0000-1111-2222-333344445555", &group);
    ASSERT_GT(group, 0);
    char guid[37];
    EXPECT_GE(zfReadMultiDatasetsGuid(group, guid), 0);
    EXPECT_STREQ(guid, "0a1b2c3d-0000-1111-2222-333344445555");
    H5Gclose(group);
    int count = 0, width = 0;
    zfGetScalarDatasetGroupPathsSize(m_file, &count, &width);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(width, 7);
}

} // namespace
