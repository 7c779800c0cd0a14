#include "zydf/ZfCoordinates.h"
#include "zydf/ZfErrors.h"
#include "zydf/ZfFile.h"
#include "zydf/ZfProperties.h"

#include "../support/TestFiles.h"
#include "H5ToolOutput.h"
#include "ZfTestFile.h"

#include <gtest/gtest.h>
#include <hdf5.h>

#include <regex>
#include <string>
#include <vector>

namespace {

using ZfPropertiesTest = yvd_test::ZfTestFile;

TEST_F(ZfPropertiesTest, NumericPropertiesFollowTheLayoutRule) {
    const struct {
        const char *name;
        int n;
        int compression;
        const char *storage;
    } cases[] = {
        {"n30", 30, 4, "{30/30} contiguous, native int"},
        {"n500", 500, 4, "{500/500} chunk {10} deflate 4, native int"},
        {"n5000", 5000, 4, "{5000/5000} chunk {50} deflate 4, native int"},
        {"n250000", 250000, 4, "{250000/250000} chunk {1000} deflate 4, native int"},
        {"level0", 5000, 0, "{5000/5000} contiguous, native int"},
        {"none", 5000, -1, "{5000/5000} contiguous, native int"},
    };
    for (const auto &c : cases) {
        const std::vector<int> values(static_cast<size_t>(c.n), 7);
        ASSERT_GE(zfWritePropertyInt(m_file, c.name, c.n, values.data(), c.compression), 0)
            << c.name;
    }
    std::vector<int> back(5000);
    ASSERT_GE(zfReadPropertyInt(m_file, "n5000", 5000, back.data()), 0);
    EXPECT_EQ(back, std::vector<int>(5000, 7));
    EXPECT_EQ(zfReadPropertyInt(m_file, "n5000", 4999, back.data()), ZF_ERR_DATASET);
    const std::string listing = Listing();
    for (const auto &c : cases)
        EXPECT_EQ(yvd_test::H5LsLayout(listing, c.name), c.storage) << c.name;
}

TEST_F(ZfPropertiesTest, TextPropertiesAreOneDeflatedChunk) {
    const char texts[3][37] = {"first", "second", "a-36-character-identifier-000000000"};
    ASSERT_GE(zfWritePropertyString(m_file, "Ids", 3, 36, &texts[0][0]), 0);
    int n = 0, width = 0;
    EXPECT_EQ(zfGetPropertyStringSize(m_file, "Ids", &n, &width), 1);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(width, 37);
    char small[3][36];
    EXPECT_EQ(zfReadPropertyString(m_file, "Ids", 3, 36, &small[0][0]), ZF_ERR_DATASET);
    char back[3][37];
    ASSERT_GE(zfReadPropertyString(m_file, "Ids", 3, 40, &back[0][0]), 0);
    EXPECT_STREQ(back[1], "second");
    EXPECT_STREQ(back[2], texts[2]);
    EXPECT_EQ(yvd_test::H5LsLayout(Listing(), "Ids"),
              "{3/3} chunk {3} deflate 9, 37-byte null-terminated ASCII string");
}

TEST_F(ZfPropertiesTest, TypesAreReportedByClassSignAndSize) {
    const hsize_t one = 1;
    const hid_t space = H5Screate_simple(1, &one, &one);
    const struct {
        const char *name;
        hid_t type;
        int code;
    } cases[] = {{"i4", H5T_STD_I32LE, ZF_PROPTYPE_INT},
                 {"u1", H5T_STD_U8LE, ZF_PROPTYPE_UNSIGNED},
                 {"f4", H5T_IEEE_F32LE, ZF_PROPTYPE_FLOAT},
                 {"f8", H5T_IEEE_F64LE, ZF_PROPTYPE_DOUBLE},
                 {"s", H5T_C_S1, ZF_PROPTYPE_STRING}};
    for (const auto &c : cases) {
        H5Dclose(H5Dcreate2(m_file, c.name, c.type, space, H5P_DEFAULT, H5P_DEFAULT, H5P_DEFAULT));
        int code = 0;
        EXPECT_EQ(zfGetPropertyType(m_file, c.name, &code), 1);
        EXPECT_EQ(code, c.code) << c.name;
    }
    H5Sclose(space);
    bool exists = true;
    EXPECT_EQ(zfPropertyExists(m_file, "absent", &exists), 1);
    EXPECT_FALSE(exists);
}

TEST_F(ZfPropertiesTest, PropertyGroupIsOpenedOrCreatedTyped) {
    zf_hid_t group = -1;
    ASSERT_GT(zfOpenPropertyGroup(m_file, &group), 0);
    const double values[2] = {1.5, -2.25};
    ASSERT_GE(zfWritePropertyDouble(group, "D", 2, values, 4), 0);
    H5Gclose(group);
    ASSERT_GT(zfOpenPropertyGroup(m_file, &group), 0);
    double back[2] = {};
    EXPECT_GE(zfReadPropertyDouble(group, "D", 2, back), 0);
    EXPECT_EQ(back[1], -2.25);
    float asFloat[2];
    EXPECT_EQ(zfReadPropertyInt(group, "D", 2, reinterpret_cast<int *>(asFloat)),
              ZF_ERR_TYPE_CLASS);
    H5Gclose(group);
}

TEST_F(ZfPropertiesTest, CoordinateGroupVersions) {
    zf_hid_t group = -1;
    EXPECT_EQ(zfCreateCoordinateGroup(m_file, &group), 1);
    EXPECT_EQ(zfSetCoordinateLocal(group, true), 0);
    EXPECT_GE(zfSetCoordinateWkt(group, "LOCAL_CS[\"x\"]"), 0);
    EXPECT_GE(zfSetVerticalUnits(group, 2), 0);
    H5Gclose(group);
    EXPECT_EQ(zfCreateCoordinateGroup(m_file, &group), 1); // reopened
    int version = 0, length = 0, units = 0;
    bool local = false;
    EXPECT_EQ(zfGetCoordinateVersion(group, &version), 1);
    EXPECT_EQ(version, 2);
    EXPECT_GE(zfGetCoordinateLocal(group, &local), 0);
    EXPECT_TRUE(local);
    EXPECT_GE(zfGetCoordinateWktSize(group, &length), 0);
    std::vector<char> wkt(static_cast<size_t>(length) + 1);
    EXPECT_GE(zfGetCoordinateWkt(group, wkt.data()), 0);
    EXPECT_STREQ(wkt.data(), "LOCAL_CS[\"x\"]");
    EXPECT_GE(zfGetVerticalUnits(group, &units), 0);
    EXPECT_EQ(units, 2);
    double latitude = 0;
    EXPECT_LT(zfGetLatitude(group, &latitude), 0);
    H5Adelete(group, "Version");
    EXPECT_EQ(zfGetCoordinateVersion(group, &version), 0);
    EXPECT_EQ(version, 1);
    const int code = 3;
    H5Adelete(group, "Local");
    EXPECT_LT(zfGetCoordinateLocal(group, &local), 0);
    EXPECT_FALSE(local);
    const hsize_t one = 1;
    const hid_t space = H5Screate_simple(1, &one, &one);
    const hid_t attribute =
        H5Acreate2(group, "Latitude", H5T_NATIVE_INT, space, H5P_DEFAULT, H5P_DEFAULT);
    H5Awrite(attribute, H5T_NATIVE_INT, &code);
    H5Aclose(attribute);
    H5Sclose(space);
    int latitudeCode = 0;
    EXPECT_GE(zfGetLatitudeCode(group, &latitudeCode), 0);
    EXPECT_EQ(latitudeCode, 3);
    EXPECT_EQ(zfGetLatitude(group, &latitude), ZF_ERR_TYPE_CLASS);
    H5Gclose(group);
}

} // namespace
